/*
 * Holds the shop's tabs, product rows and buttons, and the flag that keeps purchases to one at a
 * time. OpenTab picks a tab and opens the shop; Open alone leaves the toggles' selection as it
 * was. FillRows, UpdateBoosters and UpdateCurrencyDisplays are public, so a caller can refresh one
 * part without rebuilding the rest. Free coins and golden tickets have their own handlers, which
 * share this class's buttons and labels.
 */
#pragma once

#include "core/Json.h"
#include "engine/Widgets.h"
#include "shell/bases/BaseGameBundleOverlay.h"

// Forward declarations are enough for the weak references below; the code that calls into these
// classes includes their headers.
class GachaShop;
class IAPItem;

class ShopOverlay : public BaseGameBundleOverlay<ShopOverlay> {
public:
    ShopOverlay();

    /// "coins", "freecoins", "briefcase", "booster", "credits" or "vip"; empty for the default one.
    void OpenTab(const std::string& tab, const std::string& activationLocation);
    /// Rebuilds every tab, even of a shop that is showing.
    void Open() override;
    void OnClickClose();

    void FillRows();
    void UpdateBoosters();
    void UpdateCurrencyDisplays();
    // Has to be called when a purchase ends, whatever its outcome, or the product rows go on
    // ignoring taps.
    void DonePurchase() { IsPurchasing = false; }

    // Set by the IAPItem that was tapped, before it asks for the purchase, and shared by all the
    // rows.
    bool IsPurchasing = false;
    /// Where golden tickets fly to while the shop is open.
    Node gTicketIcon{this, "gTicketIcon"};

private:
    using Rows = std::vector<Weak<IAPItem>>;

    void OnCreate() override;
    bool OpensWhileClosing() const override { return true; }

    const Toggle& ToggleOf(const std::string& tab) const;
    void Initialize();
    void UpdateToggles();
    void UpdateFreeCoinButtons();
    void UpdateVIPTab();
    void UpdateCardPrices();
    // Rewrites the four timer labels once a second and ends by itself when no booster is running.
    Routine CountBoostersDown();

    void OnUpgradeVIP();
    void OnTapFreeCoinsAdvertisement();
    // Switches both video buttons together, since either one starts the same advertisement.
    void SetVideosInteractable(bool interactable);
    void OnTapSwapDiamondsForGoldenTicket();

    Button closeButton{this, "closeButton", &ShopOverlay::OnClickClose};
    Toggle m_defaultToggle{this, "m_defaultToggle"};
    Toggle m_freeCoinsToggle{this, "m_freeCoinsToggle"};
    Toggle m_briefCaseToggle{this, "m_briefCaseToggle"};
    Toggle m_boosterToggle{this, "m_boosterToggle"};
    Toggle m_creditsToggle{this, "m_creditsToggle"};
    Toggle m_vipToggle{this, "m_vipToggle"};
    // Bound to the same name as the toggle, because its text changes with the kind of VIP on sale.
    Label vipToggleLabel{this, "m_vipToggle"};

    Rows coinIAP = Field("coinIAP");
    Button coinsOfferButton{this, "coinsOfferButton"};
    Button coinsSurveyButton{this, "coinsSurveyButton"};
    Button coinsVideoButton{this, "coinsVideoButton", &ShopOverlay::OnTapFreeCoinsAdvertisement};
    Button freeCoinsOfferButton{this, "freeCoinsOfferButton"};
    Button freeCoinsSurveyButton{this, "freeCoinsSurveyButton"};
    Button freeCoinsVideoButton{this, "freeCoinsVideoButton", &ShopOverlay::OnTapFreeCoinsAdvertisement};

    Weak<GachaShop> gachaShop = Field("gachaShop");

    Rows boosterIAP = Field("boosterIAP");
    Node diamondBoosterLocked{this, "diamondBoosterLocked"};
    Label experienceTimerText{this, "experienceTimerText"};
    Label dropsTimerText{this, "dropsTimerText"};
    Label diamondsTimerText{this, "diamondsTimerText"};
    Label autoDaubTimerText{this, "autoDaubTimerText"};
    // Kept so that UpdateBoosters can stop the running countdown before it starts another.
    RoutineHandle boosterTimerRoutine;

    Rows goldenTicketIAP = Field("goldenTicketIAP");
    Button goldenTicketButton{this, "goldenTicketButton", &ShopOverlay::OnTapSwapDiamondsForGoldenTicket};
    Node goldenTicketDiamond{this, "goldenTicketDiamond"};
    // Shares its name with the button, so the price is written on the button itself.
    Label gTicketPrice{this, "goldenTicketButton"};
    Label currentDiamondCurrency{this, "currentDiamondCurrency"};
    Label currentGTicketCurrency{this, "currentGTicketCurrency"};

    Rows vipIAP = Field("vipIAP");
    Rows vipBaseIAP = Field("vipBaseIAP");
    Rows vipRenewalIAP = Field("vipRenewalIAP");
    Node vipTab{this, "vipTab"};
    Node inactiveVIPPanel{this, "inactiveVIPPanel"};
    Node activeVIPPanel{this, "activeVIPPanel"};
    /// By metal.
    std::vector<Node> vipTierObjs = Field("vipTierObjs");
    Node renewUpgradeGrid{this, "renewUpgradeGrid"};
    Label vipDurationText{this, "vipDurationText"};
    Button vipUpgradeButtonObj{this, "vipUpgradeButtonObj", &ShopOverlay::OnUpgradeVIP};
};
