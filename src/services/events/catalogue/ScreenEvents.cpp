/*
 * Turns player actions on screens, menus and popups into named events. Each method builds one
 * GameEvent from a fixed name under "brivanacasino.player." and, where there is something to tell,
 * a list of key and value pairs, then hands it to RecordEvent. The methods keep no state and do
 * not check that an open is followed by its close, so the caller must send both in the right
 * order. Apart from one canvas name, the arguments go out as they come in.
 */
#include "services/events/EventManager.h"

#include "services/events/GameEvent.h"

// The canvas named exactly "Standby" is sent as "Lobby", so the two count as one screen in the
// event data. Another name, such as "Shop", passes through unchanged, and so does "standby",
// because the comparison is case-sensitive.
void EventManager::Record_Player_Track(const std::string& canvas) {
    RecordEvent({"brivanacasino.player.track", {{"canvas", canvas == "Standby" ? "Lobby" : canvas}}});
}

void EventManager::Record_Player_OpenNews() {
    RecordEvent({"brivanacasino.player.open_news"});
}

void EventManager::Record_Player_CloseNews() {
    RecordEvent({"brivanacasino.player.close_news"});
}

void EventManager::Record_Player_OpenSocial(const std::string& currentTab) {
    RecordEvent({"brivanacasino.player.open_social", {{"currentTab", currentTab}}});
}

// Carries the tab under the same key as the open event, so the two can be compared to see whether
// the player changed tabs in between.
void EventManager::Record_Player_CloseSocial(const std::string& currentTab) {
    RecordEvent({"brivanacasino.player.close_social", {{"currentTab", currentTab}}});
}

void EventManager::Record_Player_OpenCollection() {
    RecordEvent({"brivanacasino.player.open_collection"});
}

void EventManager::Record_Player_CloseCollection() {
    RecordEvent({"brivanacasino.player.close_collection"});
}

void EventManager::Record_Player_OpenHowToWinCash() {
    RecordEvent({"brivanacasino.player.open_howtowincash"});
}

void EventManager::Record_Player_CloseHowToWinCash() {
    RecordEvent({"brivanacasino.player.close_howtowincash"});
}

void EventManager::Record_Player_OpenGetCoins(const std::string& activationLocation) {
    RecordEvent({"brivanacasino.player.open_get_coins", {{"activationLocation", activationLocation}}});
}

void EventManager::Record_Player_CloseGetCoins() {
    RecordEvent({"brivanacasino.player.close_get_coins"});
}

void EventManager::Record_Player_OpenInAppMessage(const std::string& campaignId) {
    // The key is spelled "campaignID", unlike the parameter; whatever reads the events depends on
    // the spelling of the key.
    RecordEvent({"brivanacasino.player.open_inappmessage", {{"campaignID", campaignId}}});
}

void EventManager::Record_Player_ChangeSettings(const std::string& option, const std::string& action) {
    RecordEvent({"brivanacasino.player.change_settings", {{"option", option}, {"action", action}}});
}

void EventManager::Record_Player_EnableNotifications() {
    RecordEvent({"brivanacasino.player.enable_notifications"});
}

void EventManager::Record_Player_UpdateEmail(const std::string& email) {
    RecordEvent({"brivanacasino.player.update_email", {{"email", email}}});
}

void EventManager::Record_Player_OpenHelp() {
    RecordEvent({"brivanacasino.player.open_help"});
}

void EventManager::Record_Player_CloseHelp() {
    RecordEvent({"brivanacasino.player.close_help"});
}

void EventManager::Record_Player_OpenContactUs() {
    RecordEvent({"brivanacasino.player.open_contact_us"});
}

void EventManager::Record_Player_OpenLegal() {
    RecordEvent({"brivanacasino.player.open_legal"});
}

void EventManager::Record_Player_OpenArticle(int64_t articleId) {
    RecordEvent({"brivanacasino.player.open_article", {{"articleId", articleId}}});
}

void EventManager::Record_Player_OpenRateApp() {
    RecordEvent({"brivanacasino.player.open_rate_app"});
}

void EventManager::Record_Player_SendFeedback() {
    RecordEvent({"brivanacasino.player.send_feedback"});
}
