/*
 * Turns the current login method and its provider's user into what the backend and the player
 * manager need. PlayerPostBody gathers the account and device details for the player post, and
 * ApplyToPlayer, run once the reply has been accepted, records the login and sets the name and
 * avatar. Both branch on Method(), which therefore has to be settled before either is called. A
 * name or avatar chosen by the player and kept in Preferences wins over the provider's.
 */
#include "backend/login/Identity.h"

#include "backend/gateway/DeviceFields.h"
#include "platform/Preferences.h"
#include "player/PlayerDataManager.h"
#include "services/events/EventManager.h"

namespace {

// Adds the provider's own fields; a guest's body is left as it is.
void AddProviderFields(Json& body) {
    if (Identity::Method() == Identity::AuthType::Google) {
        const auto user = Identity::Google();
        body["googleUserId"] = user.UserId;
        body["googleFirstName"] = user.GivenName;
        body["googleLastName"] = user.FamilyName;
        body["googleEmail"] = user.Email;
        body["googlePhoto"] = user.ImageUrl;
        body["googleToken"] = user.IdToken;
    } else if (Identity::Method() == Identity::AuthType::Apple) {
        const auto user = Identity::Apple();
        body["appleUserId"] = user.userId;
        // An empty name or address is left out, not sent blank, since Apple may not have told it
        // this time.
        if (!user.displayName.empty()) body["appleFullName"] = user.displayName;
        if (!user.email.empty()) body["appleEmail"] = user.email;
        body["appleToken"] = user.idToken;
    }
}

void SetNameAndAvatar(const std::string& providedName, const std::string& providedAvatar) {
    const auto player = PlayerDataManager::Instance();
    const std::string chosenName = Preferences::GetString("ChangedName", "guest");
    const std::string chosenAvatar = Preferences::GetString("Avatar");
    // The text "guest" counts as no choice: " Guest " is trimmed and matches in any case, so the
    // provided name is used, while "Lucky7" is kept.
    player->SetPlayerName(Text::EqualsIgnoringCase(Text::Trim(chosenName), "guest") ? providedName : chosenName);
    player->SetAvatar(chosenAvatar.empty() ? providedAvatar : chosenAvatar);
    // The default follows the provider even when a chosen avatar is shown.
    player->SetDefaultAvatar(providedAvatar);
}

} // namespace

Json Identity::PlayerPostBody() {
    const auto player = PlayerDataManager::Instance();
    const DeviceInfo& device = Service<Device>().Info();
    // In upper case, as in "GOOGLE", the spelling that linked identities in the reply are compared
    // with.
    Json body{{"identityType", Text::ToUpper(EnumName(Method()))}};
    // Three cases: no key leaves the field out, 0 sends false and 1 sends true.
    if (Preferences::HasKey("ExplicitGuest")) body["explicitGuest"] = Preferences::GetInt("ExplicitGuest") != 0;
    body["deviceId"] = player->GetMergedId();
    body["os"] = Device::PlatformName();
    body[DeviceFields::IdKey()] = player->DeviceId();
    body["advertisingId"] = player->AdvertisingId();
    body["appId"] = device.appId;
    body["appVersion"] = Application::Version();
    body["localTimezone"] = Clock::LocalZoneName();
    body["localOffsetMilliseconds"] = DeviceFields::LocalOffsetMilliseconds();
    body["deviceModel"] = device.model;
    body["operatingSystem"] = device.operatingSystem;
    // On a second pass this is the id that the first reply has just stored.
    body["playerId"] = player->PlayerId();
    AddProviderFields(body);
    return body;
}

void Identity::ApplyToPlayer() {
    const auto events = EventManager::Instance();
    if (Method() == AuthType::Google) {
        const auto user = Google();
        events->Record_Player_GoogleLogin(user.UserId, user.GivenName, user.FamilyName, user.Email);
        SetNameAndAvatar(user.GivenName, user.ImageUrl);
    } else if (Method() == AuthType::Apple) {
        const auto user = Apple();
        events->Record_Player_AppleLogin(user.userId, user.displayName, user.email);
        // Apple's user has no picture, so the avatar is the player's chosen one or empty.
        SetNameAndAvatar(user.displayName, "");
    } else if (Method() == AuthType::Guest) {
        events->Record_Player_GuestLogin();
        SetNameAndAvatar("Guest", "");
    }
}
