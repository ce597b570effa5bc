#pragma once

#include "core/Amount.h"
#include "engine/widgets/Image.h"
#include "shell/bases/MonoManager.h"
#include "slots/engine/SlotsStripDataHolder.h"
#include "slots/engine/Theme.h"

class CumulativePool;
class LineCountButton;
class SlotsBGAdjuster;
class SlotsBlackout;
class SlotsBox;
class SlotsBoxAdjuster;
class SlotsLineController;
class SlotsWheelSpin;
class StickyPool;
class WheelAdjuster;
class WheelAnimations;
class WildConverterEffects;
class WildConverterPool;
struct ActiveTournamentDataModel;
struct SpinOutcome;
struct SpinRecord;

/// Runs the slot machine: loads it, asks the backend for each spin and presents the result. It decides only what
/// lights up; every amount comes from the reply. One controller serves all machines, and is hidden between them.
class SlotsGameController : public MonoManager<SlotsGameController> {
public:
    struct WinningLine {
        int line;
        /// In reels, from the left.
        int length;
        /// In line bets; none for a jackpot line, whose prize is `jackpotShowValue`.
        int64_t amount;
        bool isJackpot;
    };

    SlotsGameController();

    /// Whether a machine is open.
    static bool IsLoaded() { return Instance() && Instance()->IsActive(); }
    /// For a popup that may open over a machine: keeps it from spinning on, or lets it go. Nothing without one.
    static void HoldIfLoaded(bool held) {
        if (IsLoaded()) Instance()->SetIsInBonusOverlay(held);
    }
    /// For the level-up popup and the mystery gift of a spin, once the wallet has taken their reward: the spin's reply
    /// already holds it in its balance, which must not take it on again. Nothing without a machine.
    static void PaidFromReply(int64_t coins, int64_t diamonds);

    /// Starts building the chosen machine's screens and animations, its art loaded, while the loading screen before it
    /// shows, which waits for them.
    static void PrepareMachine(const Node& parent);
    static Wait MachinePrepared(const Node& parent);
    /// Opens `Profile::CurrentTheme`, whose art must be loaded, and closes the loading screen when it is ready.
    void Init(std::shared_ptr<ActiveTournamentDataModel> tournamentDetails = nullptr);
    void Close();

    /// Takes the HUD's bet and spins; while a popup holds the machine, as soon as it lets go.
    void CoroutineSpinWheel();
    /// From the start of a spin until the player has the controls back, through free spins and auto spin.
    bool IsSpinning() const { return m_isSpinning; }

    /// Credits a bonus and lets the machine go. The multiplier is already in the amount.
    void ApplyBonusWin(int p_multiplier, int64_t p_add);
    /// Lets the machine go after a prize that is not coins.
    void ApplyCashWin();
    /// Only shows the count, which came with the spin.
    void AddFreeSpin(int p_val);
    void ResumeMusic();
    /// Shows the paylines up to this one.
    void ShowLine(int p_index);
    void StopAllPuro();

    bool IsInBonusOverlay() const { return m_bIsInBonusOverlay; }
    void SetIsInBonusOverlay(bool held) { m_bIsInBonusOverlay = held; }
    int BonusCounter() const { return m_bonusCounter; }
    int ScatterCounter() const { return m_scatterCounter; }
    int FreeSpinCounter() const { return m_freeSpinCounter; }
    ThemeType CurrentThemeType() const { return m_themeType; }
    const std::vector<WinningLine>& WinningLines() const { return m_winningLines; }
    /// From 0, on the left.
    Weak<SlotsWheelSpin> Reel(int index) const { return m_spinWheels.at(index); }
    Weak<StickyPool> Pool() const { return m_stickyPool; }
    Weak<CumulativePool> SlotsCumulativePool() const { return m_cumulativePool; }

    SlotsStripDataHolder m_dataHolder;
    /// What the paytable shows for a line of wilds.
    const SymbolPayout m_wildPayout;
    /// The prize on the jackpot symbols: "CASH", "VIP", "BINGO_P_CARD", or anything else for none.
    std::string jackpotShowType;
    /// Dollars, VIP days or golden tickets.
    Amount<int> jackpotShowValue = -1;

private:
    using Outcome = std::shared_ptr<const SpinOutcome>;

    void Reset();
    void ClearLastSpin();
    void ShowFreeSpinBanner();
    void PlayThemeVoice();
    bool IsInRun() const;
    Wait Hold() const;

    // Loading.
    void OnMachineData(const Json& reply);
    void FinishInit();
    void InitStage();
    void InitReels();
    void InitMechanic();
    void ResumeFreeSpins(const FreeSpinData& freeSpins);

    // Spinning.
    Routine SpinWheelSequence();
    void StartReels(bool isFreeSpin);
    std::string SpinPath() const;
    Outcome HandleSpinReply(const Json& reply, bool isFreeSpin, int ticketsHeldBefore);
    void StoreOutcome(const SpinOutcome& outcome, bool isFreeSpin);
    void ReportRefusal(const Json& reply);
    void AbandonSpin();
    void ReturnBet();
    Routine StopReels();
    Routine PlayMechanic(Outcome outcome);
    Routine ConvertWilds(Outcome outcome);

    // The result.
    Routine ShowResultSequence(Outcome outcome);
    Routine PlayFeatureSymbols();
    Routine PayWin(Amount<int64_t> amount);
    /// Shows early on the wallet coins that the spin's reply holds in its balance.
    void CountUp(int64_t coins);
    /// The coins that the spin ends on: the reply's balance with what was credited since, spoilt or absent as it is.
    Amount<int64_t> ReplyCoins() const;
    bool OpenJackpot(const SpinOutcome& outcome);
    Routine PlayBonusGame(Outcome outcome);
    Routine ShowBigWin(bool offerDouble);
    void RecordSpin(const SpinOutcome& outcome, SpinRecord record);
    void EnforceBalances(const SpinOutcome& outcome);
    Routine OfferRating();
    Routine FillPiggyBank(Outcome outcome);
    Routine PlayOn();
    void EndAutoSpinUnpaid();
    void ReturnControls();

    // Winning lines.
    void CheckIfWon();
    Routine ShowWinningLines();
    Routine CycleAnimations();
    void PresentLine(const WinningLine& win, uint64_t currentBet);
    void PlayWinningCells(int line, int columns);
    void StopWheelAnimations();
    void StopCellAnimations();
    void HideLines();
    void HideBoxes();

    std::vector<Weak<SlotsWheelSpin>> m_spinWheels = Field("m_spinWheels");
    std::vector<Weak<WheelAnimations>> m_wheelAnimations = Field("m_wheelAnimations");
    /// Reel by reel, top first.
    std::vector<Weak<SlotsBox>> m_slotBoxes = Field("m_slotBoxes");
    std::vector<Weak<LineCountButton>> m_lineButtons = Field("m_lineButtons");
    Weak<SlotsLineController> m_lineController = Field("m_lineController");
    Weak<SlotsBlackout> m_blackout = Field("m_blackout");
    Weak<WheelAdjuster> m_wheelAdjuster = Field("m_wheelAdjuster");
    Weak<SlotsBGAdjuster> m_bgAdjuster = Field("m_bgAdjuster");
    Weak<SlotsBoxAdjuster> m_slotsBoxAdjuster = Field("m_slotsBoxAdjuster");
    Weak<StickyPool> m_stickyPool = Field("m_stickyPool");
    Weak<CumulativePool> m_cumulativePool = Field("m_cumulativePool");
    Weak<WildConverterEffects> m_wildConverterEffects = Field("m_wildConverterEffects");
    Weak<WildConverterPool> m_wildConverterPool = Field("m_wildConverterPool");
    Image m_BG{this, "m_BG"};
    Image m_cellBG{this, "m_cellBG"};
    Image m_fullBG{this, "m_fullBG"};
    Image m_minigameBG{this, "m_minigameBG"};
    Image m_freeSpinAnimation{this, "m_freeSpinAnimation"};

    // The open machine.
    /// Changes as machines open and close, so that a late reply can be told from the awaited one.
    int m_visit = 0;
    ThemeType m_themeType = ThemeType::Normal;
    std::shared_ptr<ActiveTournamentDataModel> m_tournamentDetails;
    int m_totalLines = 1;
    std::optional<int> cumulativeProgress = 0;
    Amount<int64_t> cumulativeReward;
    int m_freeSpinCounter = 0;
    /// The wilds of the spin that won the free spins do not stick.
    bool m_firstFreeSpin = false;
    bool m_bIsInBonusOverlay = false;
    bool m_isSpinning = false;
    bool m_isAutoSpin = false;
    std::string m_bettingTier = "Beginner";

    // The current spin.
    /// What goes back to the player if the spin fails.
    uint64_t m_betTaken = 0;
    int64_t m_totalWin = 0;
    /// The reply's coins and diamonds, which the wallet is set to when the spin ends, with whatever was credited
    /// meanwhile but for what the reply itself holds: `PlayerDataManager::Credited` as the reply came, and since then
    /// `PaidFromReply`.
    Amount<int64_t> m_enforceCur3;
    Amount<int64_t> m_enforceCur4;
    int64_t m_creditedCur3 = 0;
    int64_t m_creditedCur4 = 0;
    std::vector<WinningLine> m_winningLines;
    int m_bonusCounter = 0;
    int m_scatterCounter = 0;
    bool m_bIsBonus = false;
    bool m_bIsScatter = false;
    bool m_isJackpot = false;
    /// The winning cells get a moment of their own before the lines are drawn.
    bool m_animating = false;
};
