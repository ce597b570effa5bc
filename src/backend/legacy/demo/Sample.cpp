/*
 * Tries out the legacy client: each request gets a callback that logs what came of it.
 * LoadSettings runs when the component is created, and the rest wait to be called. FacebookLogin
 * keeps its access token in a member until the callback has checked the reply against it, whereas
 * GuestLogin stores the token that it receives for the whole client. Callbacks that read a reply's
 * fields first make sure that a reply came.
 */
#include "backend/legacy/demo/Sample.h"

#include "backend/legacy/ServerTools.h"
#include "backend/legacy/TarvelFacade.h"

namespace TarvelClient {
namespace {

constexpr const char* placeholderToken = "demo-access-token";

void Log(const std::string& line) {
    Tarvel::Log(line, "INFO", "NONE");
}

// True for a reply that reports an error as well, which is why FacebookLoginCallback asks for
// GetError afterwards.
bool Answered(const TarvelCallbackReturn& ret) {
    return ret.GetCallbackType() == CallbackType::SUCCESS;
}

void LoadSettingsCallback(const TarvelCallbackReturn& ret) {
    Log("LoadSettingsCallback");
    if (!ret.Succeeded()) return;
    const auto rows = ret.GetItems();
    Log(Format("Count = {0}", rows.size()));
    // Each row is read with the same Get as a whole reply. The amounts are taken as 64-bit
    // numbers, since chips can pass the 2,147,483,647 that an int holds.
    for (const TarvelCallbackReturn& row : rows)
        Log(Format("{0}/{1}/{2}/{3}/{4}", row.Get<int>("tableNumber"), row.Get<int64_t>("smallBlind"),
                   row.Get<int64_t>("bigBlind"), row.Get<int64_t>("minBuyIn"), row.Get<int64_t>("maxBuyIn")));
}

void SaveUserSettingCallback(const TarvelCallbackReturn& ret) {
    if (Answered(ret)) Log("Sample.SaveUserSettingCallback - Save user setting success");
}

void LoadUserSettingCallback(const TarvelCallbackReturn&) {
    Log("Sample.LoadUserSettingCallback");
}

void SaveGameSettingCallback(const TarvelCallbackReturn& ret) {
    if (Answered(ret)) Log("Sample.SaveGameSettingCallback - Save game setting success");
}

void LoadGameSettingCallback(const TarvelCallbackReturn& ret) {
    if (!Answered(ret)) return;
    Log("Sample.LoadGameSettingCallback");
    Log(Format("min_bet = {0}", ret.Get<int>("value")));
}

} // namespace

void Sample::LoadSettings() {
    Log("LoadSettings");
    Tarvel::Setting.LoadByCategory("holdem-tables", LoadSettingsCallback);
}

void Sample::FacebookLogin() {
    // Stored before the request goes out, because the callback hashes this member to check the
    // reply.
    plain_token = placeholderToken;
    // The lambda captures `this`, and the reply may come after the component has gone, hence the
    // Guard. The callback's verdict is dropped here and shows only in the log.
    Tarvel::User.LoginUsingFacebook(1, 1, "Demo", "Player", "demo@example.com", plain_token, "2016-01-01 00:00:00", "",
                                    Guard([this](const TarvelCallbackReturn& dict) { FacebookLoginCallback(dict); }));
}

bool Sample::FacebookLoginCallback(const TarvelCallbackReturn& dict) const {
    if (!Answered(dict)) {
        // With SUCCESS ruled out, whatever is not FAIL is logged as a timeout.
        Log(dict.GetCallbackType() == CallbackType::FAIL ? "TryFacebookLoginCallback - Fail"
                                                         : "TryFacebookLoginCallback - Timeout");
        Log("Error: " + dict.GetError().value_or(""));
        return false;
    }
    Log("TryFacebookLoginCallback - Success");
    if (const auto error = dict.GetError()) {
        Log("Error found in JSON: " + *error);
        return false;
    }
    // Whoever made the token must know the hashing key, since it has to equal the keyed hash of
    // the access token that was sent. The comparison is exact, so the same digits in upper case
    // would not match.
    const bool legit = dict.Get<std::string>("token") == ServerTools::TarvelEncrypt(plain_token);
    Log(legit ? "Token is legit - LOGIN SUCCESSFUL" : "Token is invalid - LOGIN FAILED");
    return legit;
}

void Sample::GuestLogin() {
    // Needs no Guard: the callback is static and uses no member, so it can run after this
    // component has gone.
    Tarvel::User.LoginAsGuest(GuestLoginCallback);
}

void Sample::GuestLoginCallback(const TarvelCallbackReturn& dict) {
    // Only a timeout is logged as a failure; a FAIL returns on the next line without a word.
    if (dict.GetCallbackType() == CallbackType::TIMEOUT) Log("Sample.GuestLoginCallback - TIMEOUT");
    if (!Answered(dict)) return;
    Log("Sample.GuestLoginCallback - SUCCESS");
    // Replaces the token for the whole client. SaveUserSetting and LoadUserSetting overwrite it
    // with the placeholder before they call the service.
    Tarvel::SetUserToken(dict.Get<std::string>("token"));
}

void Sample::SaveUserSetting() {
    Tarvel::SetUserToken(placeholderToken);
    Tarvel::UserSetting.Save("121", "i 121", SaveUserSettingCallback);
}

void Sample::LoadUserSetting() {
    Tarvel::SetUserToken(placeholderToken);
    Tarvel::UserSetting.Load(LoadUserSettingCallback);
}

void Sample::SaveGameSetting() {
    Tarvel::Setting.Save("secretLevelLocked", "0", SaveGameSettingCallback);
}

void Sample::LoadGameSetting() {
    Tarvel::Setting.Load(LoadGameSettingCallback);
}

} // namespace TarvelClient
