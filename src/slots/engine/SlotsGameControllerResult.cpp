// Everything between the reels standing still and the next spin.

#include "slots/engine/SlotsGameController.h"

#include "core/Format.h"
#include "lobby/topbar/TopBarHUD.h"
#include "meta/minigames/MinigameGameOverlay.h"
#include "player/PlayerDataManager.h"
#include "services/events/EventManager.h"
#include "services/help/RateOverlay.h"
#include "services/settings/RemoteSettings.h"
#include "shell/audio/AudioManager.h"
#include "shell/support/Profile.h"
#include "shell/support/Tarvel.h"
#include "slots/engine/SlotsSession.h"
#include "slots/engine/SpinRewards.h"
#include "slots/engine/reels/SlotsWheelSpin.h"
#include "slots/engine/rules/LineEvaluation.h"
#include "slots/engine/rules/SpinOutcome.h"
#include "slots/view/collect/CumulativeOverlay.h"
#include "slots/view/collect/CumulativePool.h"
#include "slots/view/hud/SlotsHUD.h"
#include "slots/view/popups/AdditionalSpinOverlay.h"
#include "slots/view/popups/BigWinOverlay.h"
#include "slots/view/popups/MinigameOverlay.h"
#include "store/shop/ShopOverlay.h"
#include "tournaments/TournamentHUD.h"

#include <utility>

namespace {

constexpr double bonusIntroSeconds = 2;
constexpr double ratingDelay = 1;
constexpr double piggyBankSeconds = 0.7;
constexpr double pauseBetweenSpins = 2;

/// By bet category.
constexpr std::array bettingTiers = {"Beginner", "High Limit", "High Roller"};

void PlaySound(const std::string& name) {
    AudioManager::Instance()->PlaySound(name);
}

/// A reply's balance with what was credited since the reply came; left out or spoilt, it is left as it is.
Amount<int64_t> WithCreditedSince(const Amount<int64_t>& reply, int64_t since) {
    const std::optional<int64_t> balance = reply.Number();
    // A reply of 1000 with 200 credited since becomes 1200. A negative or unreadable balance goes
    // through unchanged, for the wallet's setter to deal with.
    return reply.Given() && balance && *balance >= 0 ? Together(reply, Amount<int64_t>(since)) : reply;
}

// Asked anew at each decision, because the shop may open, or the count run out, while PlayOn
// pauses.
bool AutoSpinGoesOn() {
    return SlotsHUD::Instance()->AutoSpinCount() > 0 && !ShopOverlay::IsShown();
}

} // namespace

// Runs the steps after a spin one at a time, ending in PlayOn, which starts the next spin or gives
// the controls back. The outcome is taken by value, so `data` stays valid across the waits.
// `record` is filled on the way by the drops, the jackpot and the big win, and sent by RecordSpin.
Routine SlotsGameController::ShowResultSequence(Outcome outcome) {
    const auto& data = outcome->data;
    SpinRecord record;

    co_await PlayFeatureSymbols();
    co_await PayWin(data.winAmount);
    SpinRewards::ApplyDrops(*outcome, record);

    // True only if a reveal opened, which is narrower than m_isJackpot: a prize that cannot be
    // revealed leaves it false.
    record.isJackpot = OpenJackpot(*outcome);
    co_await Hold();
    if (m_bIsBonus) co_await PlayBonusGame(outcome);
    co_await Hold();
    if (m_bIsScatter) {
        PlaySound("FreeSpin");
        m_bIsInBonusOverlay = true;
        AdditionalSpinOverlay::Instance()->Open();
    }
    co_await Hold();

    SlotsHUD::Instance()->UpdateFreeSpinLabel(m_freeSpinCounter);
    // Judged on m_totalWin as PayWin left it, so a win that could not be read counts as 0 here.
    record.isBigWin = IsBigWin(m_totalWin, m_totalLines, SlotsHUD::Instance()->BetValue());
    if (record.isBigWin) co_await ShowBigWin(data.bigWinDoubleRV);

    SpinRewards::ApplyExperience(*outcome);
    // Needs both the finished record and m_totalWin, so it stands after the big win and before the
    // reset to 0.
    RecordSpin(*outcome, record);
    m_totalWin = 0;
    co_await Hold();
    // What was counted up so far was only for show; here the wallet takes the balance of the
    // reply.
    EnforceBalances(*outcome);

    if (RateOverlay::shouldOpen) co_await OfferRating();
    co_await Hold();
    if (data.piggyBankData) co_await FillPiggyBank(outcome);
    co_await PlayOn();
}

// Bonus and scatter symbols start together and are not waited for. Only cumulative symbols hold
// the sequence, for as long as they fly, so that the bar moves when they arrive.
Routine SlotsGameController::PlayFeatureSymbols() {
    if (m_bIsBonus) std::ranges::for_each(m_spinWheels, &SlotsWheelSpin::PlayBonus);
    if (m_bIsScatter) std::ranges::for_each(m_spinWheels, &SlotsWheelSpin::PlayScatter);

    int collected = 0;
    for (const auto& reel : m_spinWheels)
        collected += reel->CumulativeCount();
    if (collected == 0) co_return;
    std::ranges::for_each(m_spinWheels, &SlotsWheelSpin::PlayCumulative);
    co_await Seconds(CumulativePool::flightSeconds);
    CumulativeOverlay::Instance()->AddProgress(collected);
}

// Shows the win and, in ordinary play, counts it into the wallet ahead of the reply's balance.
// Leaves m_totalWin at 0 or more, which RecordSpin relies on when it casts it to unsigned.
Routine SlotsGameController::PayWin(Amount<int64_t> amount) {
    const std::optional<int64_t> win = amount.Number();
    if (!win || *win < 0) {
        // Its reply's balance still sets the wallet; of the win nothing shows, not even the lines that it would pay.
        Tarvel::Log("SlotsGameController||PayWin: showed no win of " + ForLog(amount), "WARN", "red", true);
        m_totalWin = 0;
        m_winningLines.clear();
        SlotsHUD::Instance()->ShowNoWin();
        co_return;
    }
    m_totalWin = *win;
    // In a tournament the player's coins are not what is played for: the panel takes its credits
    // from the reply in EnforceBalances.
    if (!SlotsSession::InTournament()) CountUp(m_totalWin);
    SlotsHUD::Instance()->UpdateWinnings(m_totalWin);
    if (m_totalWin > 0) co_await ShowWinningLines();
}

// The reply's balance plus the coins credited after it came, less those that PaidFromReply has
// marked as already part of it.
Amount<int64_t> SlotsGameController::ReplyCoins() const {
    return WithCreditedSince(m_enforceCur3, PlayerDataManager::Instance()->Credited().coins - m_creditedCur3);
}

void SlotsGameController::CountUp(int64_t coins) {
    // Never past the balance that the reply sets, and nothing where that cannot be read, for the wallet ends on it.
    const auto player = PlayerDataManager::Instance();
    const Amount<int64_t> ending = ReplyCoins();
    if (coins <= 0) return;
    // With no balance in the reply, EnforceBalances has nothing to correct the wallet with, so the
    // whole win is added here.
    if (!ending.Given()) return player->AddCoins(static_cast<uint64_t>(coins));
    const std::optional<uint64_t> balance = BalanceOf<uint64_t>(ending);
    // A wallet already at or above the balance gets nothing. The test also keeps the unsigned
    // subtraction below from wrapping round.
    if (!balance || *balance <= player->Coins()) return;
    // With 900 coins held, a win of 500 and a balance of 1200, only 300 are added.
    player->AddCoins(std::min(static_cast<uint64_t>(coins), *balance - player->Coins()));
}

bool SlotsGameController::OpenJackpot(const SpinOutcome& outcome) {
    // Rebuilt from the members that StoreOutcome set from this same reply.
    const JackpotPrize prize{jackpotShowType, jackpotShowValue};
    if (!m_isJackpot || !outcome.jackpotData || !SpinRewards::CanRevealJackpot(prize, *outcome.jackpotData))
        return false;
    PlaySound("slotsjackpot");
    // Raised before the reveal opens, because RevealJackpot can also end at once and release the
    // machine.
    m_bIsInBonusOverlay = true;
    SpinRewards::RevealJackpot(prize, *outcome.jackpotData, outcome.ticketsHeldBefore);
    return true;
}

Routine SlotsGameController::PlayBonusGame(Outcome outcome) {
    const auto& game = outcome->data.instantWinData;
    // Left before the overlay flag is raised, for no overlay would open that could lower it again.
    if (!game || game->prizeSequence.empty()) co_return;

    m_bIsInBonusOverlay = true;
    PlaySound("Bonus");
    SlotsHUD::Instance()->ShowBonus(true);
    co_await Seconds(bonusIntroSeconds);

    SlotsHUD::Instance()->ShowBonus(false);
    SlotsHUD::Instance()->EnableInput(false);
    m_minigameBG.SetActive(true);
    // The game opens only once the introducing MinigameOverlay is gone, so the two do not lie over
    // each other.
    co_await Until([] { return !MinigameOverlay::Exist(); });

    MinigameGameOverlay::Instance()->Open(*game);
    m_freeSpinAnimation.SetActive(false);
}

Routine SlotsGameController::ShowBigWin(bool offerDouble) {
    PlaySound("Bonus");
    PlaySound("BigWin");
    BigWinOverlay::Instance()->Open(m_totalWin, SlotsHUD::Instance()->TotalBet(), offerDouble);
    // This overlay does not raise m_bIsInBonusOverlay, so its own visibility is what is waited
    // for. Experience, the record and the balances all come after it is closed.
    co_await Until([] { return !BigWinOverlay::IsShown(); });
}

void SlotsGameController::RecordSpin(const SpinOutcome& outcome, SpinRecord record) {
    // A category outside the three tiers keeps the tier of the last spin recorded.
    if (const size_t category = Profile::GetBetCategory(); category < bettingTiers.size())
        m_bettingTier = bettingTiers[category];
    const uint64_t bet = SlotsHUD::Instance()->TotalBet();
    const auto won = static_cast<uint64_t>(m_totalWin);

    record.gameType = "Slots";
    record.tableType = "None";
    record.slotType = record.machineType = Profile::CurrentTheme.Name();
    record.bettingTier = m_bettingTier;
    record.bet = static_cast<int>(bet);
    record.amountWon = static_cast<int>(won);
    // A bet of 100 that wins 30 has lost 70; one that wins 150 has lost 0. Without the test the
    // unsigned difference would wrap.
    record.amountLost = won < bet ? static_cast<int>(bet - won) : 0;
    record.linesWon = static_cast<int>(m_winningLines.size());
    record.isFreeSpin = m_bIsScatter;
    record.isMiniGame = m_bIsBonus;
    if (const auto& game = outcome.data.instantWinData) {
        // The record leaves out a prize that could not be read.
        if (const auto prize = BalanceOf<uint64_t>(game->prizeValue)) record.minigameAmountWon = *prize;
        record.minigameCurrencyWon = game->prizeType;
    }
    // Asks for a reveal that opened, while the round's result below asks m_isJackpot. A spin can
    // therefore be a "Jackpot" round with no jackpot type or amount.
    if (record.isJackpot) {
        record.jackpotType = jackpotShowType;
        // The record keeps -1 for a prize that could not be read, as for none.
        record.jackpotAmountWon = jackpotShowValue.Number().value_or(-1);
    }
    // The first that fits is taken: a win of 50 with free spins left is recorded as "Free Spin",
    // not "Regular Win".
    record.roundResult = m_isJackpot             ? "Jackpot"
                         : record.isBigWin       ? "Big Win"
                         : m_freeSpinCounter > 0 ? "Free Spin"
                         : won > 0               ? "Regular Win"
                                                 : "Lost";
    record.spinCount = PlayerDataManager::Instance()->SlotsSpinCount();
    EventManager::Instance()->Record_Slots_Spin(record);
}

// For a credit that the reply's balance already holds. Raising the mark by the same sum keeps it
// out of the difference: if 200 coins are credited and the mark goes from 500 to 700, ReplyCoins
// adds nothing for them. With no machine loaded there is no mark to move.
void SlotsGameController::PaidFromReply(int64_t coins, int64_t diamonds) {
    if (!IsLoaded()) return;
    Instance()->m_creditedCur3 += coins;
    Instance()->m_creditedCur4 += diamonds;
}

// Diamonds are set in both kinds of play. Coins are set only outside a tournament, where the panel
// gets the reply's data instead.
void SlotsGameController::EnforceBalances(const SpinOutcome& outcome) {
    const auto player = PlayerDataManager::Instance();
    // A balance that the reply left out or spoilt, or that the wallet cannot hold, leaves the wallet as it is.
    player->SetDiamondsFromReply(WithCreditedSince(m_enforceCur4, player->Credited().diamonds - m_creditedCur4));
    if (SlotsSession::InTournament())
        SlotsSession::TournamentPanel()->UpdateData(outcome.data);
    else
        player->SetCoinsFromReply(ReplyCoins());

    if (const auto topBar = TopBarHUD::Exist()) {
        topBar->UpdateCoins(true);
        topBar->UpdateDiamonds(true);
    }
}

Routine SlotsGameController::OfferRating() {
    // Raised before the delay, so that CoroutineSpinWheel puts off a spin asked for within that
    // second.
    m_bIsInBonusOverlay = true;
    co_await Seconds(ratingDelay);
    RateOverlay::Instance()->Open();
}

Routine SlotsGameController::FillPiggyBank(Outcome outcome) {
    const auto& piggyBank = outcome->data.piggyBankData;
    if (!piggyBank) co_return;
    const auto& bank = *piggyBank;
    const auto hud = SlotsHUD::Instance();
    // The fill is shown for each reply with piggy bank data, whether or not the bank can open yet.
    hud->PiggyBankProgress(bank.piggyBankFillPercentage.Number(), bank.canOpen);
    co_await Seconds(piggyBankSeconds);

    // A bank that can open does so when the HUD has asked for it, or by itself if the setting
    // allows and no ad errors were met.
    const bool opensByItself = RemoteSettings::PiggyBankAutoOpen() && !hud->hasEncounteredPiggyBankAdErrors;
    if (!bank.canOpen || !(hud->shouldTriggerPiggyBank || opensByItself)) co_return;
    hud->StartClaimPiggyBank();
    co_await Hold();
}

// Free spins come first and need no check of the balance; auto-spin goes on only while the bet can
// be paid; otherwise the controls go back to the player. The conditions are tested again after the
// pause, since the player may have stopped auto-spin or opened the shop meanwhile.
Routine SlotsGameController::PlayOn() {
    const auto hud = SlotsHUD::Instance();
    if (m_freeSpinCounter > 0 || AutoSpinGoesOn()) {
        co_await Seconds(pauseBetweenSpins);
        co_await Hold();
    }

    if (m_freeSpinCounter > 0) {
        CoroutineSpinWheel();
        // Counted down only after the spin has been started: CoroutineSpinWheel takes a bet when
        // it finds 0, so lowering the count first would charge for the last free spin. With 3 left
        // the label shows 3, and 2 remain.
        hud->UpdateFreeSpinLabel(m_freeSpinCounter--);
    } else if (!AutoSpinGoesOn()) {
        // Only credits known to be gone end the round: the backend judges the next spin of a balance unread.
        if (SlotsSession::InTournament() && SlotsSession::TournamentPanel()->Credits() == 0u)
            SlotsSession::TournamentPanel()->EndTournament("coins");
        // Comes before the animations, which are awaited, so the player can spin while they cycle.
        ReturnControls();
        co_await CycleAnimations();
    } else if (hud->CanMakeBet(hud->TotalBet())) {
        CoroutineSpinWheel();
    } else {
        EndAutoSpinUnpaid();
    }
}

// Auto-spin is stopped and the controls returned before the shop or the prompt opens, so closing
// that leaves a machine ready to play.
void SlotsGameController::EndAutoSpinUnpaid() {
    const auto hud = SlotsHUD::Instance();
    hud->OnClickStop();
    ReturnControls();
    SlotsSession::ReportBetTooHigh(hud->TotalBet());
}

void SlotsGameController::ReturnControls() {
    m_isSpinning = false;
    SlotsHUD::Instance()->EnableInput(true);
}
