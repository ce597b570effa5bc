/*
 * Records how players sign in, sign out and link an outside account, along with failed logins and
 * installs. Most methods send a single event through RecordEvent. The three connect methods do
 * more: after the event they may pass the link on to AttributionManager, depending on
 * RemoteSettings, and then they report the coins awarded through ReportCurrencyGiven. No method
 * signs anyone in or grants coins itself, so callers use them to report what has happened.
 */
#include "services/events/EventManager.h"

#include "services/attribution/AttributionManager.h"
#include "services/events/GameEvent.h"
#include "services/settings/RemoteSettings.h"

void EventManager::Record_App_LoginFailed(const std::string& reason, const std::string& loginType,
                                          const std::string& error) {
    RecordEvent({"brivanacasino.app.login_failed", {{"reason", reason}, {"loginType", loginType}, {"error", error}}});
}

// Shares the event name "brivanacasino.app.login_failed" with Record_App_LoginFailed. Only the
// extra "retryCount" value tells a failed retry from a first failure, so a query on the name alone
// counts both.
void EventManager::Record_App_LoginFailedRetry(const std::string& reason, const std::string& loginType,
                                               const std::string& error, int count) {
    RecordEvent({"brivanacasino.app.login_failed",
                 {{"reason", reason}, {"loginType", loginType}, {"error", error}, {"retryCount", count}}});
}

void EventManager::Record_App_NewInstall() {
    RecordEvent({"brivanacasino.app.new_install"});
}

void EventManager::Record_App_Reinstall() {
    RecordEvent({"brivanacasino.app.reinstall"});
}

void EventManager::Record_App_NewFederatedIdentity(const std::string& loginType) {
    RecordEvent({"brivanacasino.app.new_federated_identity", {{"loginType", loginType}}});
}

void EventManager::Record_App_Relogin() {
    RecordEvent({"brivanacasino.app.relogin"});
}

void EventManager::Record_Player_GuestLogin() {
    RecordEvent({"brivanacasino.player.login_guest"});
}

// The unnamed parameters are accepted but never sent; the account ID is the only value that goes
// into the event.
void EventManager::Record_Player_GoogleLogin(const std::string& googleId, const std::string& /*firstName*/,
                                             const std::string& /*lastName*/, const std::string& /*email*/) {
    RecordEvent({"brivanacasino.player.login_google", {{"googleID", googleId}}});
}

void EventManager::Record_Player_AppleLogin(const std::string& appleId, const std::string& /*fullName*/,
                                            const std::string& /*email*/) {
    RecordEvent({"brivanacasino.player.login_apple", {{"appleID", appleId}}});
}

// Gender, location and age are sent with the ID, while the unnamed name and email parameters are
// dropped.
void EventManager::Record_Player_FacebookLogin(const std::string& facebookID, const std::string& /*firstName*/,
                                               const std::string& /*lastName*/, const std::string& /*email*/,
                                               const std::string& gender, const std::string& location, int age) {
    RecordEvent({"brivanacasino.player.login_facebook",
                 {{"facebookID", facebookID}, {"gender", gender}, {"location", location}, {"age", age}}});
}

void EventManager::Record_Player_GoogleLogout(const std::string& googleId) {
    RecordEvent({"brivanacasino.player.logout_google", {{"googleID", googleId}}});
}

void EventManager::Record_Player_AppleLogout(const std::string& appleId) {
    RecordEvent({"brivanacasino.player.logout_apple", {{"appleID", appleId}}});
}

void EventManager::Record_Player_FacebookLogout(const std::string& facebookID) {
    RecordEvent({"brivanacasino.player.logout_facebook", {{"facebookID", facebookID}}});
}

// The coin amount is not part of the event. It reaches attribution and the currency report only,
// so a reward of 5000 shows up there and not under "google_connect".
void EventManager::Record_Player_GoogleConnect(const std::string& googleId, uint64_t coinsAwarded) {
    RecordEvent({"brivanacasino.player.google_connect", {{"googleID", googleId}}});
    // Both switches must be on: the general one and the one for this event. The currency report
    // below stands outside the condition and runs either way.
    if (RemoteSettings::EnableAttribution() && RemoteSettings::EnableAttributionGoogleConnectEvent())
        AttributionManager::Record_Event_GoogleConnect(googleId, coinsAwarded);
    ReportCurrencyGiven(CURRENCY_COINS, coinsAwarded);
}

void EventManager::Record_Player_AppleConnect(const std::string& appleId, uint64_t coinsAwarded) {
    RecordEvent({"brivanacasino.player.apple_connect", {{"appleID", appleId}}});
    // Apple has its own switch, so its attribution event can be turned off while Google's stays
    // on.
    if (RemoteSettings::EnableAttribution() && RemoteSettings::EnableAttributionAppleConnectEvent())
        AttributionManager::Record_Event_AppleConnect(appleId, coinsAwarded);
    ReportCurrencyGiven(CURRENCY_COINS, coinsAwarded);
}

void EventManager::Record_Player_FacebookConnect(const std::string& facebookID, uint64_t coinsAwarded) {
    RecordEvent({"brivanacasino.player.facebook_connect", {{"facebookID", facebookID}}});
    // Only the general attribution switch decides here; there is no separate one for Facebook as
    // there is for Google and Apple.
    if (RemoteSettings::EnableAttribution()) AttributionManager::Record_Event_FacebookConnect(facebookID, coinsAwarded);
    ReportCurrencyGiven(CURRENCY_COINS, coinsAwarded);
}
