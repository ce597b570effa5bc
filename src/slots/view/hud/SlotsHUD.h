#pragma once

#include "core/Json.h"
#include "shell/bases/BaseOverlay.h"
#include "slots/engine/SlotSymbol.h"
#include "slots/engine/SlotsConstants.h"

class SlotsPaytable;

/// The footer of the slot screen. It chooses the bet and asks `SlotsGameController` to spin, which in turn feeds its
/// messages, its win counter and the piggy bank.
class SlotsHUD : public BaseOverlay<SlotsHUD> {
public:
    SlotsHUD();
    void Open() override;
    Node Tournament_HUD() const { return m_tournamentPanel; }
    Node Paytable() const;

    // Spinning.
    void EnableInput(bool enable);
    void OnClickSpin();
    void OnHoldAutoSpin();
    void OnClickAutoSpin();
    void OnClickStop();
    /// 1 while auto spin runs, else 0.
    int AutoSpinCount() const { return m_autoSpinCount; }
    void SetAutoSpinCount(int count) { m_autoSpinCount = count; }
    Vector2 GetSpinPosition() const { return m_spinButton.Position(); }

    // The bet.
    uint64_t TotalBet() const { return m_totalBetValue; }
    /// For one line.
    uint64_t BetValue() const { return m_betValue; }
    int LineValue() const { return m_lineValue; }
    /// The tournament's credits, or else the player's coins.
    /// None while a tournament's credits are not known.
    std::optional<uint64_t> CurrentCurrency() const;
    /// Credits not known refuse no bet: the backend judges the spin, and its reply sets them.
    bool CanMakeBet(uint64_t targetAmount) const {
        const std::optional<uint64_t> held = CurrentCurrency();
        return !held || *held >= targetAmount;
    }
    void InitStartingBet();
    void InitBetCountBtn() { UpdateTotalBetLabel(m_betTableIndex); }
    void InitLineCountBtn();
    void UpdateTotalLinesLabel();
    void RefreshBetValuesAndCurrentBet();
    /// Selects that step of the ladder, or the nearest that there is.
    void UpdateTotalBetLabel(int p_index);
    void SetBet(int p_betIndex, bool silent);
    /// Nothing changes when the ladder has no such bet.
    void SetBetByValue(uint64_t bet);
    void OnClickAddBet() { StepBet(1, "increment"); }
    void OnClickLessBet() { StepBet(-1, "decrement"); }
    void OnClickMaxLines();
    /// Only ever locks the bet; `EnableInput` frees it.
    void EnableBetInput(bool flag);
    void UpdateMinMaxBtn(bool flag);

    // What the machine reports.
    void UpdateMessage(const std::string& p_message);
    void UpdateMessageIcons(const std::string& p_message, SlotSymbol p_symbol, int p_count);
    void UpdateWinnings(uint64_t p_val);
    /// For a win that cannot be read: no amount at all, where 0 would say that the spin lost.
    void ShowNoWin();
    void UpdateFreeSpinLabel(int p_val);
    void AnimateDiamond(int amount);
    void AnimateEntry(int amount, int baseAmount, int multi);
    void ShowBonus(bool p_bool);
    void InitPaytable();
    void OnClickPaytable();
    /// Shows the paylines up to this one on the machine.
    void OnShowLine(int p_index);

    // The piggy bank.
    /// A negative percentage leaves the fill as it is.
    /// A fill that is none, as one that a reply spoilt, keeps the fill drawn.
    void InitPiggyBankProgress(std::optional<float> fillPercent, bool canOpen);
    void PiggyBankProgress(std::optional<float> fillPercent, bool canOpen);
    void OnTapPiggyBank(bool silent);
    void StartClaimPiggyBank();

    /// The full pig was tapped during a spin.
    bool shouldTriggerPiggyBank = false;
    /// While set, the pig does not open by itself.
    bool hasEncounteredPiggyBankAdErrors = false;
    bool freeSpinActive = false;
    bool minigameActive = false;

    // The tutorials point at these.
    const Button m_spinButton{this, "m_spinButton", &SlotsHUD::OnClickSpin};
    const Node m_betParent{this, "m_betParent"};
    const Node piggyBank{this, "piggyBank"};

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void ClearHold();
    void ShowSpinReady(bool ready);
    void ShowAutoSpin(bool running);

    const SlotsConstants::BetLadder& Ladder() const;
    void StepBet(int direction, const std::string& sound);

    void UpdatePiggyBankFill(float fill, float delay);
    void OnPiggyBankAd(bool watched, const std::string& status);
    Routine PiggyBankRewardRoutine(uint64_t totalPrize, bool isVipReward);
    Routine DoubleRoutine(uint64_t totalPrize);
    void AnnouncePiggyBankCoins(const std::string& title, uint64_t coins, bool offerDouble);
    // These go on when the player has left the machine, since the backend may already have paid.
    static void ClaimPiggyBank();
    static void OnPiggyBankClaimed(const Json& reply);
    static void OnTapDouble();
    static void OnPiggyBankDoubled(const Json& reply);
    static void ReleaseSlot();

    Node m_tournamentPanel{this, "tournamentHUD"};
    Weak<SlotsPaytable> m_payTable = Field("m_payTable");

    Button m_stopButton{this, "m_stopButton", &SlotsHUD::OnClickStop};
    Button addBetButton{this, "addBetButton", &SlotsHUD::OnClickAddBet};
    Button lessBetButton{this, "lessBetButton", &SlotsHUD::OnClickLessBet};
    Button maxBetButton{this, "maxBetButton", &SlotsHUD::OnClickMaxLines};
    Button paytableButton{this, "paytableButton", &SlotsHUD::OnClickPaytable};
    std::vector<Button> m_buttonToDisable = Field("m_buttonToDisable");
    Node m_autoSpinAnimations{this, "m_autoSpinAnimations"};
    Node spinshine{this, "spinshine"};
    Node spinParticle{this, "spinParticle"};
    int m_autoSpinCount = 0;
    bool m_bIsSpinOnHold = false;
    float m_OnHoldTimer = 0;

    Label m_totalBetLabel{this, "m_totalBetLabel"};
    Label m_totalLinesLabel{this, "m_totalLinesLabel"};
    uint64_t m_betValue = 0;
    uint64_t m_totalBetValue = 0;
    int m_lineValue = 1;
    int m_betTableIndex = 0;
    int m_betCategory = 0;

    void InitPaylineButtons();
    void UpdatePaylineButtons();
    /// Each shows a like share of the machine's lines, the last all of them.
    std::vector<Button> m_paylineButtons = Field("m_paylineButtons");

    Label m_totalWinLabel{this, "m_totalWinLabel"};
    Label m_freeSpinLabel{this, "m_freeSpinLabel"};
    Node m_freeSpin{this, "m_freeSpin"};
    Node m_slotsMessageBox{this, "m_slotsMessageBox"};
    Label m_slotsMessageText{this, "m_slotsMessageText"};
    std::vector<Image> m_slotsMessageIcons = Field("m_slotsMessageIcons");

    Button piggyBankButton{this, "piggyBankButton", [this] { OnTapPiggyBank(false); }};
    Animator piggyBankAnimator{this, "piggyBankAnimator"};
    Image piggyBankBody{this, "piggyBankBody"};
    std::vector<Sprite> piggyBankTierBody = Field("piggyBankTierBody");
    Node piggyBankClaimBurst{this, "piggyBankClaimBurst"};
    Node piggyBankClaimAdClacker{this, "piggyBankClaimAdClacker"};
    Label piggyBankClaimActionText{this, "piggyBankClaimActionText"};
    Label piggyBankClaimText{this, "piggyBankClaimText"};
    Label piggyBankDisclaimerText{this, "piggyBankDisclaimerText"};
    bool piggyBankCanOpen = false;
    int autoOpenPiggyBankErrorSpinDelay = 0;
};
