#pragma once

#include "prizes/PrizeDataModel.h"
#include "shell/bases/BaseGameBundleOverlay.h"

/// Announces cash, VIP time or golden tickets on three digit reels, closes itself and calls back. A reveal opened over
/// another takes its place, and both callbacks run at the end.
class CashPrizeRevealOverlay : public BaseGameBundleOverlay<CashPrizeRevealOverlay> {
public:
    /// Whole dollars; of a figure that cannot be read no digit shows.
    void OpenJackpotReveal(Amount<int> p_value, Action p_onComplete);
    void OpenJackpotVIPReveal(const Cur10DataModel& cur10, Action p_onComplete);
    void OpenJackpotGoldenTicketReveal(int value, Action p_onComplete);
    /// Shrinks into a corner, and stays until the mini-game closes it.
    void OpenMinigameReveal(Amount<int> p_value);
    /// The amount is not shown.
    void OpenBingoMoneyballReveal(float p_value, Action p_onComplete);
    void OpenBingoVIPMoneyballReveal(const Cur10DataModel& cur10, Action p_onComplete);

    void OnAnimationEnded();
    void Close() override;

private:
    enum class RevealType { Jackpot, Minigame, JackpotVIP, Moneyball, VIPMoneyball, JackpotGoldenTicket };

    void OnCreate() override;
    void FadeIn() override { CanvasGroup().SetAlpha(1); }
    bool OpensWhileClosing() const override { return true; }

    void Init(RevealType type, std::optional<int> amount, Action onComplete);
    void InitVIP(RevealType type, const Cur10DataModel& cur10, Action onComplete);
    void ShowOnReels(std::optional<int> amount, int reelCount);
    void EndMinigameStep();
    Routine CloseSoon();
    void CallBack();

    Node m_scrim{this, "m_scrim"};
    /// Hundreds, tens and ones.
    const std::vector<Node> m_reelAssets = Field("m_reelAssets");
    /// In place of the reels, for an amount with more digits than they have.
    Label plainAmount{this, "plainAmount"};
    Image prizeIcon{this, "prizeIcon"};
    Label m_vipDays{this, "m_vipDays"};
    Animator m_animator{this, "m_animator"};

    RevealType m_revealType = RevealType::Jackpot;
    int m_minigameStep = 0;
    std::vector<Action> m_onComplete;
    RoutineHandle m_ending;
};
