/*
 * Presents the daily wheel as one overlay. A caller hands the drawn prize to Init and then calls
 * Open, which starts the spin; after that the claim button leads to CollectButton and the continue
 * button to ContinueButton. The widgets are bound while the object is constructed, and the spin
 * runs as a routine whose handle is stored beside the prize and the collected flag.
 */
#pragma once

#include "backend/models/FreeCoinsModels.h"
#include "engine/Widgets.h"
#include "shell/bases/BaseGameBundleOverlay.h"

// Declarations are enough here, since the overlay refers to both types only through Weak.
class FreeSpinFlipper;
class SweepstakesItem;

/// The daily wheel. It presents a prize that the backend has drawn, and then the day's entries multiplier.
class FreeSpinOverlay : public BaseGameBundleOverlay<FreeSpinOverlay> {
public:
    FreeSpinOverlay();

    /// What the wheel says of a prize that the wallet refuses, when it is to open or at its collect.
    static constexpr const char* pendingTitle = "Daily Bonus";
    static constexpr const char* pendingMessage = "Your reward is pending, you'll receive your coins at a later time.";

    // Has to come before Open, which takes no prize of its own.
    void Init(const AWSResponseModels::DailyBonusDataModel& _spinData);
    /// Spins at once.
    void Open() override;
    void FinishSpin();
    void CollectButton();
    void ContinueButton();

private:
    // Jumps straight to full opacity, so the wheel appears without a transition.
    void FadeIn() override { CanvasGroup().SetAlpha(1); }
    void FadeOut() override;
    void Reset();
    Routine SpinRoutine();
    void SetupDayOrbs(int dayIndex);
    void ShowEntries();
    void ShowUpcomingSweepstakes(bool loaded);
    // The panel and collectGroup each have their own fade, so the alpha of one can change while
    // the other's setting stays.
    void FadeCollect(float p_value) { m_collectPanel.SetAlpha(p_value); }
    void FadeCollectSub(float p_value) { collectGroup.SetAlpha(p_value); }
    void FadeEntry(float p_value);

    // The quoted names are the keys for the binding, so renaming a C++ member must leave its
    // string as it is.
    Image tierImage{this, "tierImage"};
    std::vector<Node> rectsForIpadScaling = Field("rectsForIpadScaling");
    Node dailyTitle{this, "dailyTitle"};
    Node entriesTitle{this, "entriesTitle"};
    Node m_spinWheel{this, "m_spinWheel"};
    Weak<FreeSpinFlipper> flipper = Field("flipper");
    Node m_roulette{this, "m_roulette"};
    Node m_rouletteStartPosition{this, "m_rouletteStartPosition"};
    Node m_rouletteTargetPosition{this, "m_rouletteTargetPosition"};
    std::vector<Label> m_wheelValueTexts = Field("m_wheelValueTexts");
    Node m_collectPanel{this, "m_collectPanel"};
    Node collectGroup{this, "collectGroup"};
    std::vector<Node> multiplierOrbs = Field("multiplierOrbs");
    Label amountText{this, "amountText"};
    Label amountCalcText{this, "amountCalcText"};
    std::vector<Node> defaultAmountContainers = Field("defaultAmountContainers");
    Image vipBackground{this, "vipBackground"};
    Label vipText{this, "vipText"};
    std::vector<Sprite> vipBackgroundSprites = Field("vipBackgroundSprites");
    std::vector<std::string> vipTextFonts = Field("vipTextFonts");
    Button m_claimBtn{this, "m_claimBtn", &FreeSpinOverlay::CollectButton};
    Button continueButton{this, "continueButton", &FreeSpinOverlay::ContinueButton};
    std::vector<Node> entriesGroups = Field("entriesGroups");
    std::vector<Weak<SweepstakesItem>> upcomingSweeps = Field("upcomingSweeps");
    Node sweepsLoading{this, "sweepsLoading"};

    AWSResponseModels::DailyBonusRewardDataModel spinData;
    RoutineHandle spinRoutine;
    bool m_collected = false;
};
