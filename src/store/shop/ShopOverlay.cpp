/*
 * Runs the shop window, drawing its tabs from the store's catalogue, the player's record and the
 * remote settings. OpenTab settles which tab can be shown and turns its toggle on, then calls
 * Open, which opens the base overlay and passes on to Initialize. Initialize gets the store going
 * first and then refreshes the toggles, rows, timers and prices. The booster countdown is the one
 * part that goes on running afterwards.
 */
#include "store/shop/ShopOverlay.h"

#include "core/Format.h"
#include "engine/world/Clock.h"
#include "player/PlayerDataManager.h"
#include "services/events/EventManager.h"
#include "services/settings/RemoteSettings.h"
#include "shell/audio/AudioManager.h"
#include "shell/popups/PromptOverlay.h"
#include "store/IAPManager.h"
#include "store/shop/GachaShop.h"
#include "store/shop/IAPItem.h"
#include "store/shop/ShopRules.h"

namespace {

constexpr int diamondBoosterLevel = 10;

// Pairs rows with products by position. With six rows and four products, rows 0 to 3 are filled
// and 4 and 5 are hidden; products beyond the last row are not shown.
void Fill(const std::vector<Weak<IAPItem>>& rows, const std::string& type, std::string_view typeToExclude = {}) {
    const IAPManager::Products products = IAPManager::Instance()->GetProductsFromType(type, typeToExclude);
    for (size_t index = 0; index < std::min(rows.size(), products.size()); ++index)
        rows[index]->Initialize(products[index]);
    // A row left over from a longer list, as when a product can no longer be shown, shows nothing.
    for (size_t index = products.size(); index < rows.size(); ++index)
        rows[index]->SetActive(false);
}

} // namespace

ShopOverlay::ShopOverlay() = default;

void ShopOverlay::OnCreate() {
    for (const Toggle& toggle :
         {m_defaultToggle, m_freeCoinsToggle, m_briefCaseToggle, m_boosterToggle, m_creditsToggle, m_vipToggle})
        toggle.On("clicked", AudioManager::PlayDefaultTapSound);

    // The app has no provider of offers or surveys, though the remote settings can show their buttons.
    for (const Button& button : {coinsOfferButton, coinsSurveyButton, freeCoinsOfferButton, freeCoinsSurveyButton})
        button.OnClick([] {
            PromptOverlay::Instance()->Open("Free Coins", "None are available at this time. Please try again later.");
        });
}

void ShopOverlay::OpenTab(const std::string& tab, const std::string& activationLocation) {
    // The tab is resolved before it is recorded, so the event names the tab that opens and not a
    // hidden one that was asked for.
    const std::string resolved = ShopRules::ResolveTab(tab, *IAPManager::Instance());
    EventManager::Instance()->Record_Player_OpenGetCoins(resolved);
    if (!activationLocation.empty()) EventManager::Instance()->Record_Player_OpenGetCoins(activationLocation);
    // The toggle names are compared in lower case without spaces around them, so " VIP " still
    // finds the VIP toggle.
    ToggleOf(Text::ToLower(Text::Trim(resolved))).SetOn(true);
    Open();
}

const Toggle& ShopOverlay::ToggleOf(const std::string& tab) const {
    if (tab == "vip") return m_vipToggle;
    if (tab == "briefcase") return m_briefCaseToggle;
    if (tab == "booster") return m_boosterToggle;
    if (tab == "freecoins") return m_freeCoinsToggle;
    if (tab == "credits") return m_creditsToggle;
    // "coins" and unknown names end up here and get the first of coins and free coins that is on
    // show, or else briefcases.
    const auto store = IAPManager::Instance();
    return store->ShowCoins ? m_defaultToggle : store->ShowFreeCoins ? m_freeCoinsToggle : m_briefCaseToggle;
}

void ShopOverlay::Open() {
    // First, since a fade ends the countdown.
    BaseGameBundleOverlay::Open();
    Initialize();
}

void ShopOverlay::OnClickClose() {
    AudioManager::PlayDefaultTapSound();
    EventManager::Instance()->Record_Player_CloseGetCoins();
    Close();
}

void ShopOverlay::Initialize() {
    const auto store = IAPManager::Instance();
    // Comes before the updates below, which read the store's flags and products. Once the store is
    // set up, later openings skip it.
    if (!store->isInit()) store->InitPurchasing();

    UpdateToggles();
    UpdateFreeCoinButtons();
    FillRows();
    // The lock shows up to level 9 and is gone from level 10.
    diamondBoosterLocked.SetActive(PlayerDataManager::Instance()->Level() < diamondBoosterLevel);
    UpdateBoosters();
    gachaShop->Init();
    goldenTicketDiamond.SetActive(store->ShowNonCashGoldenTicketOption);
    UpdateCurrencyDisplays();
    UpdateVIPTab();
    UpdateCardPrices();
}

void ShopOverlay::UpdateToggles() {
    const auto store = IAPManager::Instance();
    m_defaultToggle.SetActive(store->ShowCoins);
    m_freeCoinsToggle.SetActive(store->ShowFreeCoins);
    m_briefCaseToggle.SetActive(store->ShowBriefcase);
    m_boosterToggle.SetActive(store->ShowBoosters);
    m_creditsToggle.SetActive(store->ShowGoldenTickets);
    // Members keep the tab even when VIP is not on sale, since it also shows how long their
    // membership has left.
    m_vipToggle.SetActive(store->ShowVIP || PlayerDataManager::Instance()->IsVIP());
    vipToggleLabel.SetText(store->ShowMetalVIP ? "VIP" : RemoteSettings::ShopVIPRemoveAdsToggleText());
}

void ShopOverlay::FillRows() {
    Fill(coinIAP, "coins." + IAPManager::Instance()->ShopTier);
    Fill(boosterIAP, "booster");
    Fill(goldenTicketIAP, "coins.tier4");
    // The base products are left out because vipBaseIAP lists them in rows of their own.
    Fill(vipIAP, "vip.", "base");
    Fill(vipBaseIAP, "vip.base");
    // The type follows the metal the player holds, so an enum name of GOLD asks for
    // "viprenewal.gold".
    Fill(vipRenewalIAP, "viprenewal." + Text::ToLower(EnumName(PlayerDataManager::Instance()->VIPMetal())));
}

void ShopOverlay::UpdateBoosters() {
    // The earlier countdown is stopped first, or two routines would write to the same labels.
    boosterTimerRoutine.Stop();
    boosterTimerRoutine = StartRoutine(CountBoostersDown());
}

Routine ShopOverlay::CountBoostersDown() {
    const auto player = PlayerDataManager::Instance();
    // The expiry dates are read once, when the routine starts. A booster gained later shows its
    // time only after UpdateBoosters starts a new countdown.
    const std::pair<Label, DateTime> timers[] = {{experienceTimerText, player->XPBoosterExpirationDate()},
                                                 {dropsTimerText, player->DropBoosterExpirationDate()},
                                                 {diamondsTimerText, player->DiamondBoosterExpirationDate()},
                                                 {autoDaubTimerText, player->BingoAutoDaubBoosterExpirationDate()}};
    while (true) {
        const DateTime now = Clock::UtcNow();
        for (const auto& [label, expiry] : timers)
            label.SetText(ShopRules::BoosterTimeText(expiry - now));
        // Tested after the labels are written, so the pass that finds the last booster expired
        // also blanks its text before the routine ends.
        if (std::ranges::none_of(timers, [now](const auto& timer) { return timer.second > now; })) co_return;
        co_await Seconds(1);
    }
}

void ShopOverlay::UpdateVIPTab() {
    const auto player = PlayerDataManager::Instance();
    const auto store = IAPManager::Instance();
    const bool isMember = player->IsVIP();
    // Keeps the metal between BASE and GOLD for the upgrade button and the tab's "metal" value,
    // whatever the record holds.
    const VIPType metal = std::clamp(player->VIPMetal(), VIPType::BASE, VIPType::GOLD);

    inactiveVIPPanel.SetActive(!isMember);
    activeVIPPanel.SetActive(isMember);
    ::SetActive(vipTierObjs, store->ShowMetalVIP);
    // The first tier is the base one and has its own flag, so this has to follow the line that
    // sets all the tiers together.
    vipTierObjs.front().SetActive(store->ShowBaseVIP);
    renewUpgradeGrid.SetActive(store->ShowVIP);
    vipUpgradeButtonObj.SetActive(store->ShowMetalVIP && metal != VIPType::GOLD);
    vipDurationText.SetText(isMember ? ShopRules::VIPTimeText(player->VIPExpirationDate() - Clock::UtcNow()) : "");

    vipTab.Set("metal", static_cast<int>(metal));
    vipTab.Set("baseName", Text::ToUpper(RemoteSettings::VIPBaseTierName()));
    // The tab is compact only for a non-member who sees both the base and the metal tiers.
    vipTab.Set("compact", store->ShowBaseVIP && store->ShowMetalVIP && !isMember);
    vipTab.Set("daubBenefit", RemoteSettings::VIPGivesAutoDaub() ? "AUTO DAUB" : "DAUB HINTS");
    vipTab.Set("showsBonuses", !RemoteSettings::IsIARCReview());
}

void ShopOverlay::OnUpgradeVIP() {
    AudioManager::PlayDefaultTapSound();
    inactiveVIPPanel.SetActive(true);
    activeVIPPanel.SetActive(false);
    const auto held = static_cast<int>(PlayerDataManager::Instance()->VIPMetal());
    // Shows only the tiers above the one held: with a held value of 1, entries 0 and 1 are hidden
    // and the rest shown. The next UpdateVIPTab restores the usual panels.
    for (int metal = 0; const Node& tier : vipTierObjs)
        tier.SetActive(metal++ > held);
}
