// The spin request, and what its reply changes before the reels stop.

#include "slots/engine/SlotsGameController.h"

#include "core/Format.h"
#include "lobby/topbar/TopBarHUD.h"
#include "player/PlayerDataManager.h"
#include "shell/popups/NoInternetOverlay.h"
#include "shell/popups/PromptOverlay.h"
#include "shell/support/Profile.h"
#include "slots/engine/SlotsSession.h"
#include "slots/engine/reels/SlotsWheelSpin.h"
#include "slots/engine/rules/JackpotPrize.h"
#include "slots/engine/rules/SpinOutcome.h"
#include "slots/view/hud/SlotsHUD.h"
#include "tournaments/TournamentHUD.h"
#include "tournaments/TournamentModels.h"

using namespace AWSResponseModels;

namespace {

void ShowSpinFailed(const std::string& message) {
    PromptOverlay::Instance()->Open("SPIN FAILED", message);
}

/// A ladder that could not be played, or read whole, or for a category that cannot be read, is ignored: the machine's
/// own is kept.
void ReplaceLadder(const SlotsStripDataHolder& machine, const Count<int>& category,
                   const SlotsConstants::BetLadderReply& bets) {
    // All three checks come before the first write, so a refused ladder leaves the bet table, the
    // profile and the HUD untouched.
    const std::optional<SlotsConstants::BetLadder> ladder = SlotsConstants::LadderOf(bets);
    const std::optional<int> index = category.Known();
    if (!ladder || !index || !machine.OffersCategory(*index, SlotsSession::InTournament())) return;
    SlotsConstants::SLOTS_BET_VALUES[*index] = *ladder;
    // The bet index counts into the ladder just replaced, and could lie past the end of a shorter
    // one, so it goes back to the first bet.
    Profile::SetBetIndex(0);
    Profile::SetBetCategory(*index);
    SlotsHUD::Instance()->RefreshBetValuesAndCurrentBet();
}

} // namespace

// In a tournament its id takes the place that the bet category's id has in ordinary play. A
// category without an id gives an empty last part: with two ids, category 2 fails the size test.
// The cast makes a negative category a huge one, which fails the same test.
std::string SlotsGameController::SpinPath() const {
    const auto& categoryIds = m_dataHolder.slotCategoryIds;
    const auto category = static_cast<size_t>(Profile::GetBetCategory());
    const std::string table = m_tournamentDetails             ? m_tournamentDetails->tournamentId
                              : category < categoryIds.size() ? categoryIds[category]
                                                              : "";
    return FormatPath("slots/{0}/{1}/{2}/{3}", PlayerDataManager::Instance()->PlayerId(),
                      SlotsHUD::Instance()->TotalBet(), m_dataHolder.pk, table);
}

// Gives null for a spin that did not happen, after telling the player why; SpinWheelSequence then
// abandons it and returns the bet. A reply that succeeded but holds no readable outcome is taken
// as a refusal from the backend.
SlotsGameController::Outcome SlotsGameController::HandleSpinReply(const Json& reply, bool isFreeSpin,
                                                                  int ticketsHeldBefore) {
    if (!Succeeded(reply)) {
        NoInternetOverlay::Instance()->Open("SPIN FAILED", "", "OKAY", {}, false);
        return nullptr;
    }
    std::optional<SpinOutcome> outcome = SpinOutcome::Read(reply);
    if (!outcome) {
        ReportRefusal(reply);
        return nullptr;
    }
    // Counted before the request went out, and carried along until OpenJackpot hands it to
    // RevealJackpot.
    outcome->ticketsHeldBefore = ticketsHeldBefore;
    // Has to come before the next line, which moves the outcome away.
    StoreOutcome(*outcome, isFreeSpin);
    return std::make_shared<SpinOutcome>(std::move(*outcome));
}

// Keeps in the controller what the later steps read from its members. The wallet is not touched
// here: the balances wait in m_enforceCur3 and m_enforceCur4 until EnforceBalances.
void SlotsGameController::StoreOutcome(const SpinOutcome& outcome, bool isFreeSpin) {
    const JackpotPrize prize = outcome.jackpotData ? JackpotPrize::From(*outcome.jackpotData) : JackpotPrize();
    jackpotShowType = prize.type;
    jackpotShowValue = prize.value;
    // The symbols are those of the reply's window, and go in while the reels still turn, before
    // StopReels lets them stop.
    for (int index = 0; index < SlotsConstants::reelCount; ++index)
        Reel(index)->RandomizeSymbols(outcome.window[index]);

    const SpinDataModel& data = outcome.data;
    m_enforceCur3 = data.coins;
    m_enforceCur4 = data.diamonds;
    // A mark to measure from. If 500 coins had been credited by now and 700 by the end of the
    // spin, the 200 between are added to the reply's balance, which cannot know of them.
    const auto credited = PlayerDataManager::Instance()->Credited();
    m_creditedCur3 = credited.coins;
    m_creditedCur4 = credited.diamonds;
    if (data.overrideBetAmount) ReplaceLadder(m_dataHolder, data.slotCategoryIndex, data.validBetValues);
    cumulativeReward = data.cumulativeData ? data.cumulativeData->cumulativeReward : Amount<int64_t>(0);
    // Free spins whose count cannot be read are none to play here; the backend judges the next spin.
    const int freeSpins = data.freeSpins.Number().value_or(0);
    // True only when a paid spin has won free spins. StartReels uses it up on the first of them,
    // which starts without sticky wilds.
    m_firstFreeSpin = !isFreeSpin && freeSpins > 0;
    m_freeSpinCounter = freeSpins;
}

void SlotsGameController::ReportRefusal(const Json& reply) {
    // A refusal without data leaves a code that matches none of those below, so it gets the
    // general message for the kind of play.
    const auto refusal = FromJson<InvalidBetAmountErrorResponseModel>(reply);
    const std::string code = refusal.data ? refusal.data->errorCode : "";
    const bool inTournament = SlotsSession::InTournament();

    // Each kind of play has its own code for a bad bet. The other kind's code is not recognised
    // here and ends in a general message, with the ladder kept.
    if (code == (inTournament ? "SLOTS_TOURNAMENT_INVALID_BET_AMOUNT" : "SLOTS_INVALID_BET_AMOUNT")) {
        ReplaceLadder(m_dataHolder, refusal.slotCategoryIndex, refusal.validBetValues);
        ShowSpinFailed("Invalid bet amount, bet values have been refreshed.");
    } else if (inTournament && code == "SLOTS_TOURNAMENT_ENDED") {
        SlotsSession::TournamentPanel()->EndTournament("time");
    } else if (inTournament && code == "SLOTS_TOURNAMENT_PLAYER_NO_COINS") {
        SlotsSession::TournamentPanel()->EndTournament("coins");
    } else if (inTournament) {
        ShowSpinFailed("Something went wrong with the spin, please try again.");
    } else if (code == "SLOTS_SECURITY_CHECK_MACHINE_CATEGORY_LOCKED") {
        // Leaving ends this spin before it can get to its refund.
        ReturnBet();
        // ReturnBet has set m_betTaken to 0, so an AbandonSpin that still follows has nothing to
        // pay a second time.
        ReturnControls();
        TopBarHUD::Instance()->OnClickBack();
        PromptOverlay::Instance()->Open(
            "FEATURED MACHINE EXPIRED",
            "This featured machine is no longer available for free play, level up to play this machine.");
    } else {
        ShowSpinFailed("Something went wrong with the spin, please try again. Make sure you have enough coins!");
    }
}
