/*
 * Turns moments in the app's life, such as loading screens, asset bundle downloads, network
 * trouble, start-up reports and errors, into named events. Each method builds one event from a
 * fixed name and its arguments and hands it straight to RecordEvent. No state is kept between
 * calls, so pairs such as the start and end of the loading screen are matched only by their names,
 * and the caller decides when each is sent.
 */
#include "services/events/EventManager.h"

#include "core/Geometry.h"
#include "services/events/GameEvent.h"

void EventManager::Record_App_StartLoadingScreen() {
    RecordEvent({"brivanacasino.app.start_loading_screen"});
}

void EventManager::Record_App_EndLoadingScreen() {
    RecordEvent({"brivanacasino.app.end_loading_screen"});
}

void EventManager::Record_App_DownloadAssetBundle(const std::string& state) {
    RecordEvent({"brivanacasino.app.download_asset_bundle", {{"bundleState", state}}});
}

// The event says "load" where the method says "download", as do the two failure events below,
// while the event for the download itself keeps "download_asset_bundle". Searching by method name
// alone will therefore miss these three. The bundle's name travels under the key "placement".
void EventManager::Record_App_DownloadAssetBundleSuccess(const std::string& name, const std::string& type) {
    RecordEvent({"brivanacasino.app.load_asset_bundle_success", {{"placement", name}, {"type", type}}});
}

void EventManager::Record_App_DownloadAssetBundleFailed(const std::string& name, const std::string& type,
                                                        const std::string& error) {
    RecordEvent(
        {"brivanacasino.app.load_asset_bundle_failed", {{"placement", name}, {"type", type}, {"error", error}}});
}

// Carries the same fields as the plain failure plus the retry count, under its own event name, so
// retries can be counted apart from failures.
void EventManager::Record_App_DownloadAssetBundleFailedRetry(const std::string& name, const std::string& type,
                                                             const std::string& error, int count) {
    RecordEvent({"brivanacasino.app.load_asset_bundle_failed_retry",
                 {{"placement", name}, {"type", type}, {"error", error}, {"retryCount", count}}});
}

void EventManager::Record_App_ApplicationQuit(float sessionLengthMinutes) {
    // Rounds to two decimals before sending, with ties going to the even digit: 0.125 becomes 0.12
    // and 0.375 becomes 0.38. The result is narrowed back to float for the event.
    const auto minutes = static_cast<float>(RoundHalfToEven(sessionLengthMinutes, 2));
    RecordEvent({"brivanacasino.app.application_quit", {{"sessionLengthMinutes", minutes}}});
}

void EventManager::Record_App_DroppedConnection() {
    RecordEvent({"brivanacasino.app.dropped_connection"});
}

void EventManager::Record_App_NetworkErrorRetry(const std::string& placement, const std::string& message,
                                                const std::string& errorCode, int count) {
    RecordEvent({"brivanacasino.app.network_error_retry",
                 {{"placement", placement}, {"message", message}, {"errorCode", errorCode}, {"retryCount", count}}});
}

void EventManager::Record_App_NetworkError(const std::string& placement, const std::string& message,
                                           const std::string& errorCode) {
    RecordEvent({"brivanacasino.app.network_error",
                 {{"placement", placement}, {"message", message}, {"errorCode", errorCode}}});
}

void EventManager::Record_App_HttpError(const std::string& placement, const std::string& message,
                                        const std::string& errorCode) {
    RecordEvent(
        {"brivanacasino.app.http_error", {{"placement", placement}, {"message", message}, {"errorCode", errorCode}}});
}

// Copies the report field by field. "os" and "operatingSystem" are separate keys filled from
// separate fields, so neither can stand in for the other.
void EventManager::Record_App_CallHome(const CallHomeRecord& report) {
    RecordEvent({"brivanacasino.app.callhome",
                 {{"os", report.os},
                  {"deviceId", report.deviceId},
                  {"advertisingId", report.advertisingId},
                  {"localTimezone", report.localTimezone},
                  {"deviceModel", report.deviceModel},
                  {"operatingSystem", report.operatingSystem},
                  {"region", report.region},
                  {"appId", report.appId},
                  {"appVersion", report.appVersion},
                  {"eventType", report.eventType},
                  {"identityType", report.identityType}}});
}

void EventManager::Record_Error_Generic(const std::string& name, const std::string& info) {
    RecordEvent({"brivanacasino.error.generic", {{"name", name}, {"info", info}}});
}

void EventManager::Record_Error_ZeroCoinBalanceOnLoad(int64_t expected, int64_t prize) {
    // The back office knows this name with its final blank.
    RecordEvent({"brivanacasino.error.zero_coin_balance_on_load ", {{"expected", expected}, {"prize", prize}}});
}
