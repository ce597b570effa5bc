/*
 * Decides which tab the shop opens and words its durations and countdowns. The functions keep no
 * state and work only from their arguments, so their results depend on the store's flags and the
 * time spans passed in.
 */
#include "store/shop/ShopRules.h"

#include "core/Format.h"
#include "store/IAPManager.h"

namespace {

constexpr int hoursPerDay = 24;

int DaysRoundedUp(TimeSpan span) {
    return static_cast<int>(std::ceil(span.TotalDays()));
}

} // namespace

std::string ShopRules::ResolveTab(std::string tab, const IAPManager& store) {
    const std::string& fallback = store.DefaultShopTab;
    if (tab.empty()) tab = fallback;

    const std::pair<bool, const char*> tabs[] = {{store.ShowCoins, "coins"},
                                                 {store.ShowFreeCoins, "freecoins"},
                                                 {store.ShowBriefcase, "briefcase"},
                                                 {store.ShowBoosters, "booster"},
                                                 {store.ShowGoldenTickets, "credits"}};
    // The loop goes on after a replacement, so that is checked against later names too. With coins
    // and boosters hidden and "booster" the default, "coins" becomes "booster" and then "vip".
    for (const auto& [isShown, name] : tabs)
        if (!isShown && tab == name) tab = fallback != name ? fallback : "vip";

    if (store.ShowVIP || tab != "vip") return tab;
    if (fallback != "vip") return fallback;
    return !store.ShowCoins && store.ShowFreeCoins ? "freecoins" : "briefcase";
}

std::string ShopRules::DurationText(const IAPContentDataDataModel& data) {
    const std::optional<int> hours = data.hours.Number(), givenDays = data.days.Number();
    if (!hours || !givenDays) return {};
    if (*hours > 0 && *hours % hoursPerDay != 0) return Format("{0} HOUR{1}", *hours, *hours > 1 ? "S" : "");
    // Hours win over days when both are given: 48 hours read "2 DAYS", and the days figure counts
    // only when there are no hours.
    const int days = *hours > 0 ? *hours / hoursPerDay : *givenDays;
    return Format("{0} DAY{1}", days, days > 1 ? "S" : "");
}

std::string ShopRules::BoosterTimeText(TimeSpan left) {
    if (left <= TimeSpan()) return {};
    // Part days round up, so 2.2 days read "3 DAYS LEFT", while exactly one day reads "24:00
    // LEFT".
    if (left.TotalDays() > 1) return Format("{0} DAYS LEFT", DaysRoundedUp(left));
    return Format("{0:0}:{1:00} LEFT", static_cast<int>(left.TotalHours()), left.Minutes());
}

std::string ShopRules::VIPTimeText(TimeSpan left) {
    const int days = DaysRoundedUp(left);
    return Format("{0} DAY{1} LEFT", days, days == 1 ? "" : "S");
}
