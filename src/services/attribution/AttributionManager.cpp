/*
 * Starts the attribution SDK and sends it named events and purchases. Connect runs at the start
 * and again on each resume, and does nothing while the remote setting is off. Events and purchases
 * pass through a helper that first sets the SDK key and the stored player id, so they carry the id
 * held in the preferences at that moment. The recorders don't test the remote setting themselves.
 */
#include "services/attribution/AttributionManager.h"

#include "core/Format.h"
#include "core/Json.h"
#include "platform/AttributionSdk.h"
#include "platform/Configuration.h"
#include "platform/Preferences.h"
#include "platform/Service.h"
#include "services/settings/RemoteSettings.h"
#include "shell/support/Tarvel.h"

namespace {

// Serves both as the name of the general event and as the stem of the names for single levels.
constexpr const char* levelUpEvent = "brivanacasino.player.level_up";

// The key is set on each access, so a call that comes before Connect has set it too.
AttributionSdk& Sdk() {
    AttributionSdk& sdk = Service<AttributionSdk>();
    sdk.UseKey(Configuration::GetText("attribution.sdkKey"));
    return sdk;
}

// Reads the id anew for each send. With none stored it passes an empty optional, not an empty
// string.
AttributionSdk& SdkForStoredPlayer() {
    AttributionSdk& sdk = Sdk();
    sdk.SetCustomerUserId(Preferences::HasKey("playerId") ? std::optional(Preferences::GetString("playerId"))
                                                          : std::nullopt);
    return sdk;
}

void Send(const std::string& name, const std::optional<std::string>& value = {}) {
    SdkForStoredPlayer().SendEvent(name, value);
}

// With a multiple of 5 and a maximum of 20, levels 5, 10, 15 and 20 qualify. A multiple of 0 means
// no level does, and it must be tested before the remainder, because dividing by zero is
// undefined.
bool HasEventOfItsOwn(int level) {
    const int multiple = RemoteSettings::AttributionLevelUpEventMultiple();
    return level >= 1 && level <= RemoteSettings::AttributionLevelUpEventMax() && multiple != 0 &&
           level % multiple == 0;
}

} // namespace

void AttributionManager::Connect() {
    if (!RemoteSettings::EnableAttribution()) return;
    AttributionSdk& sdk = Sdk();
    sdk.SetAppStore(AttributionSdk::AppStore::GooglePlay);
    sdk.Connect();
    Tarvel::Log("The attribution SDK has been started.", "INFO");
}

void AttributionManager::OnApplicationPause(bool paused) {
    // Connecting on resume also tests the remote setting again, so a change to it made in the
    // meantime takes effect here.
    if (!paused) Connect();
}

void AttributionManager::SetCustomerUserId(const std::string& playerId) {
    if (RemoteSettings::EnableAttribution()) Sdk().SetCustomerUserId(playerId);
}

void AttributionManager::Record_Event_DisplayInterstitial(const std::string& p_adUnitId,
                                                          const std::string& p_placementId, bool p_isBackup) {
    // The event carries a single value, so unit, placement and backup flag are joined with
    // underscores in this order.
    Send("brivanacasino.ad.display_interstitial", Format("{0}_{1}_{2}", p_adUnitId, p_placementId, p_isBackup));
}

void AttributionManager::Record_Event_ClickInterstitial(const std::string& p_adUnitId, const std::string& p_placementId,
                                                        bool p_isBackup) {
    Send("brivanacasino.ad.click_interstitial", Format("{0}_{1}_{2}", p_adUnitId, p_placementId, p_isBackup));
}

void AttributionManager::Record_Event_DisplayRewardedVideo(const std::string& p_adUnitId,
                                                           const std::string& p_placementId) {
    Send("brivanacasino.ad.display_rewardedVideo", Format("{0}_{1}", p_adUnitId, p_placementId));
}

void AttributionManager::Record_Event_ClickRewardedVideo(const std::string& p_adUnitId,
                                                         const std::string& p_placementId) {
    Send("brivanacasino.ad.click_rewardedvideo", Format("{0}_{1}", p_adUnitId, p_placementId));
}

void AttributionManager::Record_Event_LevelUp(int p_level, uint64_t /*p_coinsAwarded*/,
                                              uint64_t /*p_diamondsAwarded*/) {
    // With a multiple of 5 and a maximum of 20, level 10 sends the general event with the value
    // "10" and then a second one whose name ends in "level_up_10" and which has no value. Level 11
    // sends only the first.
    Send(levelUpEvent, ToText(p_level));
    if (HasEventOfItsOwn(p_level)) Send(Format("{0}_{1}", levelUpEvent, p_level));
}

void AttributionManager::Record_Event_FacebookConnect(const std::string& p_facebookID, uint64_t /*p_coinsAwarded*/) {
    Send("brivanacasino.player.facebook_connect", p_facebookID);
}

void AttributionManager::Record_Event_GoogleConnect(const std::string& p_googleID, uint64_t /*p_coinsAwarded*/) {
    Send("brivanacasino.player.google_connect", p_googleID);
}

void AttributionManager::Record_Event_AppleConnect(const std::string& p_appleID, uint64_t /*p_coinsAwarded*/) {
    Send("brivanacasino.player.apple_connect", p_appleID);
}

// The receipt is JSON within JSON: its Payload is a string that must be parsed again to reach the
// purchase data and the signature. If either of them is not a string, no transaction is sent,
// though the player id has been set on the SDK by then.
void AttributionManager::Record_Event_Purchase(const std::string& p_productId, const std::string& p_currencyCode,
                                               int p_quantity, double p_unitPrice,
                                               const std::string& /*p_transactionID*/, const std::string& p_receipt) {
    AttributionSdk& sdk = SdkForStoredPlayer();
    const Json payloadText = Member(ParseJson(p_receipt), "Payload");
    // A payload that isn't text becomes a null value, so the string checks below decide the
    // outcome. It is a named local, which keeps the two references taken from it valid until the
    // send.
    const Json payload = payloadText.is_string() ? ParseJson(payloadText.get<std::string>()) : Json();
    const Json& purchaseData = Member(payload, "json");
    const Json& signature = Member(payload, "signature");
    if (!purchaseData.is_string() || !signature.is_string()) return;
    // The purchase data goes on as the exact text received. A signature matches only the text that
    // was signed, so don't parse and rewrite it.
    sdk.SendTransaction({p_productId, p_currencyCode, p_quantity, p_unitPrice, purchaseData.get<std::string>(),
                         signature.get<std::string>()});
}
