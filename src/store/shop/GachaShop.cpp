/*
 * Sells the bronze, silver and gold briefcases of the shop. Init writes each button's price, and a
 * tap goes through BuyGacha, which checks the level and asks for confirmation before
 * BuyIfAffordable checks the balance and opens the briefcase. Buttons and products are matched by
 * a number from 1, which BriefcaseOf turns into a sort key.
 */
#include "store/shop/GachaShop.h"

#include "core/Format.h"
#include "meta/briefcases/GachaConfirmOverlay.h"
#include "meta/briefcases/GachaOverlay.h"
#include "player/PlayerDataManager.h"
#include "shell/audio/AudioManager.h"
#include "shell/popups/PromptOverlay.h"
#include "shell/support/Extension.h"
#include "store/IAPManager.h"

namespace {

constexpr int requiredLevel = 5;
constexpr std::array sortKeys = {"briefcase-bronze", "briefcase-silver", "briefcase-gold"};

/// None where the catalogue has no such briefcase, or one whose price cannot be read at the width that a briefcase's
/// price has, which is not sold.
std::optional<IAPDataModel> BriefcaseOf(int metal) {
    // The first product with the matching key is taken. A metal outside 1 to 3 makes at() throw,
    // so there can be no more buttons than sort keys.
    for (const IAPDataModel& product : IAPManager::Instance()->GetProductsFromCategory("briefcase"))
        if (product.sortKey == sortKeys.at(metal - 1))
            return Amount<int>(product.Cost()).Spoilt() ? std::nullopt : std::optional(product);
    return std::nullopt;
}

void Refuse(const std::string& message) {
    PromptOverlay::Instance()->Open("Briefcase Purchase", message);
}

// Runs on confirmation, so the product and the balance are looked up afresh and not carried over
// from the tap.
void BuyIfAffordable(int metal) {
    const auto product = BriefcaseOf(metal);
    if (!product) return;
    const auto player = PlayerDataManager::Instance();
    // BriefcaseOf has already turned away a price that cannot be read, so value() has a number to
    // give.
    const int64_t cost = product->Cost().Number().value();
    if (product->currency == "cur3" && std::cmp_less(player->Coins(), cost))
        return Refuse("Purchase failed, insufficient coins to make purchase.");
    if (product->currency == "cur4" && player->Diamonds() < cost)
        return Refuse("Purchase failed, insufficient diamonds to make purchase.");
    GachaOverlay::Instance()->OpenBriefcase(metal, false, {});
}

} // namespace

void GachaShop::OnCreate() {
    // Each handler captures its own copy of the number, so the first button buys 1 and the next 2.
    for (int metal = 1; const Button& button : buyButtons)
        button.OnClick([metal = metal++] { BuyGacha(metal); });
}

void GachaShop::Init() {
    for (int metal = 1; const Button& button : buyButtons) {
        const auto product = BriefcaseOf(metal++);
        if (!product) continue;
        const bool isForCoins = product->currency == "cur3";
        const int64_t cost = product->Cost().Number().value();
        button.Set("briefcaseCurrencyIcon", isForCoins ? cur3Icon : cur4Icon);
        button.Set("briefcasePriceText",
                   isForCoins ? Extension::ConvertToSymbol(cost) + " COINS" : ToText(cost) + " DIAMONDS");
    }
}

void GachaShop::BuyGacha(int p_gachaIndex) {
    AudioManager::PlayDefaultTapSound();
    if (PlayerDataManager::Instance()->Level() < requiredLevel)
        return Refuse("You need to be level 5 in order to purchase a briefcase.");
    // GatchaType counts from 0 and the buttons from 1, so bronze goes in as 0.
    GachaConfirmOverlay::Instance()->Open(static_cast<GatchaType>(p_gachaIndex - 1),
                                          [p_gachaIndex] { BuyIfAffordable(p_gachaIndex); });
}
