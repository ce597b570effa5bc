/*
 * Sends game events to the marketing and analytics services, cutting names and texts to the length
 * each accepts. A recorded event goes to both, and either one can be skipped without holding back
 * the other. Currency, item and store reports go to marketing alone, and ad impressions to
 * analytics alone. Analytics gets nothing until the crash report manager is initialized; what
 * comes earlier is not queued.
 */
#include "services/events/EventManager.h"

#include "core/Text.h"
#include "platform/AnalyticsSdk.h"
#include "platform/MarketingSdk.h"
#include "platform/Service.h"
#include "services/crash/CrashReportManager.h"
#include "services/engagement/EngagementManager.h"
#include "services/events/GameEvent.h"

namespace {

// The services refuse anything longer.
constexpr size_t marketingNameLimit = 191;
constexpr size_t analyticsNameLimit = 40;
// Applies to text values only; the text made from flags and other types is not cut.
constexpr size_t analyticsTextLimit = 100;

// Each value goes as text, numbers included, and neither keys nor values are shortened.
MarketingSdk::Attributes MarketingPayload(const Params& params) {
    MarketingSdk::Attributes payload;
    for (const auto& [key, value] : params.AsDictionary())
        payload.emplace_back(key, value.ToString());
    return payload;
}

/// The service has no type for flags or unsigned numbers, so those go as text.
decltype(AnalyticsSdk::Parameter::value) AnalyticsValue(const ParamValue& value) {
    // The types are tried one by one, and the first that matches decides how the value is sent.
    if (const auto* number = value.As<int64_t>()) return *number;
    if (const auto* number = value.As<double>()) return *number;
    // A float is widened to double, so both kinds arrive as the same type.
    if (const auto* number = value.As<float>()) return double{*number};
    if (const auto* text = value.As<std::string>()) return Text::TruncateUtf16(*text, analyticsTextLimit);
    return value.ToString();
}

std::vector<AnalyticsSdk::Parameter> ConvertEventParamsForAnalytics(const Params& params) {
    std::vector<AnalyticsSdk::Parameter> converted;
    // Keys are cut to the same limit as event names, so two long keys that share their first 40
    // units would end up equal.
    for (const auto& [key, value] : params.AsDictionary())
        converted.push_back({Text::TruncateUtf16(key, analyticsNameLimit), AnalyticsValue(value)});
    return converted;
}

} // namespace

void EventManager::RecordEvent(const GameEvent& event) {
    // Without the component the marketing SDK has not been started by it, so this half is skipped.
    if (EngagementManager::Instance()) {
        const std::string name = Text::TruncateUtf16(event.Name, marketingNameLimit);
        Service<MarketingSdk>().NamedEvent(name, MarketingPayload(event.Parameters()));
    }
    if (CrashReportManager::Instance()->IsInitialized()) {
        // Only the analytics name trades its dots for underscores: "brivanacasino.player.level_up"
        // becomes "brivanacasino_player_level_up", which at 29 characters is not cut.
        const std::string name = Text::TruncateUtf16(Text::Replace(event.Name, ".", "_"), analyticsNameLimit);
        Service<AnalyticsSdk>().LogEvent(name, ConvertEventParamsForAnalytics(event.Parameters()));
    }
}

void EventManager::ReportCurrencyGiven(const std::string& currency, double amount) {
    // Zero and negative amounts are dropped, so only gains are reported.
    if (amount > 0) Service<MarketingSdk>().CurrencyGiven(currency, amount);
}

void EventManager::ReportItemPurchase(const std::string& item, const std::string& currency, int cost) {
    Service<MarketingSdk>().ItemPurchase(item, currency, cost, 1);
}

void EventManager::ReportStorePurchase(const PurchaseRecord& purchase) {
    std::optional<MarketingSdk::Reward> reward;
    // An empty reward type means the purchase had no reward, and the optional then stays empty.
    if (!purchase.rewardType.empty()) reward = {purchase.rewardType, purchase.rewardAmount};
    Service<MarketingSdk>().StorePurchase(1, purchase.productId, purchase.price, purchase.currency, reward);
}

void EventManager::ReportAdImpression(const std::string& adPlatform, const AdNetworkDetails& details) {
    // The same readiness test as in RecordEvent: an impression before initialization is lost.
    if (!CrashReportManager::Instance()->IsInitialized()) return;
    Service<AnalyticsSdk>().LogEvent("ad_impression", {{"ad_platform", adPlatform},
                                                       {"ad_source", details.networkName},
                                                       {"ad_unit_name", details.adUnitIdentifier},
                                                       {"ad_format", details.adFormat},
                                                       {"value", details.revenue},
                                                       {"currency", "USD"}});
}
