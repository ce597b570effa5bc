/*
 * Plays out what follows a round's results, up to the opening of the next round. LeadToNextRound
 * runs the chain: it fetches the prizes if there are some to fulfill, ResultPrizeFulfillment shows
 * them one after another through PlayOut, and ResultsToNextRound waits, brings up the tutorial and
 * the ad, and asks the HUD for a round to give to OpenNextRound. A cash prize that the player
 * swaps comes back through a callback to ShowSwapped, which corrects m_total and the rewards on
 * the panel.
 */
#include "backend/AWSController.h"
#include "bingo/BingoDataManager.h"
#include "bingo/data/BingoRoutes.h"
#include "bingo/results/BingoResultsController.h"
#include "bingo/round/BingoController.h"
#include "bingo/round/BingoHUD.h"
#include "bingo/round/panels/BingoPrizeController.h"
#include "core/Format.h"
#include "core/Text.h"
#include "engine/world/Time.h"
#include "player/PlayerDataManager.h"
#include "player/levels/PromptVIPOverlay.h"
#include "prizes/cash/CashPrizeRevealOverlay.h"
#include "prizes/cash/ClaimCashPromptOverlay.h"
#include "services/settings/RemoteSettings.h"
#include "shell/audio/AudioManager.h"
#include "shell/loading/LoadingIndicatorOverlay.h"
#include "shell/popups/PromptOverlay.h"
#include "shell/popups/PromptQuestionOverlay.h"
#include "shell/popups/RewardOverlay.h"
#include "store/IAPManager.h"
#include "store/ads/AdsManager.h"
#include "tutorials/PostGameTutorialOverlay.h"

namespace {

using Prize = BingoResultsController::Prize;
using ResultState = ClaimCashPromptOverlay::ResultState;

constexpr float readingSeconds = 12;
constexpr float beforePrizesSeconds = 5;
constexpr float betweenPrizesSeconds = 2;
constexpr float afterPrizesSeconds = 3;
constexpr int silentSecondsAllowed = 3;

AWSResponseModels::InstantWinConvertDataModel OffersOf(const Prize& prize) {
    return prize.conversionInfo.value_or(AWSResponseModels::InstantWinConvertDataModel());
}

void ClaimCash(const Prize& prize, const CashClaim::Callback& onDone) {
    // The prompt opens from the reveal's callback, so the lambda holds copies; the references
    // given to ClaimCash may be gone by then.
    CashPrizeRevealOverlay::Instance()->OpenJackpotReveal(prize.cur1, [prize, onDone] {
        const auto offers = OffersOf(prize);
        ClaimCashPromptOverlay::Instance()->Open(prize.cur1, offers.cur3, offers.vip, offers.cur7, prize.prizeId,
                                                 onDone);
    });
}

bool IsSwapped(ResultState state) {
    return state == ResultState::CoinClaimed || state == ResultState::GTClaimed || state == ResultState::VIPClaimed;
}

// Only the first entry of cur10 is looked at, and without a fulfillment result there is nothing to
// grant.
bool IsVipPrize(const Prize& prize) {
    return prize.cur10 && !prize.cur10->empty() && prize.cur10->front().type == "VIP" && prize.vipFulfillmentResult;
}

void GrantVip(const Prize& prize, const Action& onDone) {
    // As IsVipPrize tests.
    if (!prize.cur10 || prize.cur10->empty() || !prize.vipFulfillmentResult) return onDone();
    CashPrizeRevealOverlay::Instance()->OpenJackpotVIPReveal(prize.cur10->front(), [prize, onDone] {
        const Cur10DataModel& vip = prize.cur10->front();
        // "BASE" in the metal gives way to the tier name from the settings, in capitals.
        const std::string metal = Text::Replace(vip.metal, "BASE", Text::ToUpper(RemoteSettings::VIPBaseTierName()));
        IAPManager::Instance()->VIPFulfillment(*prize.vipFulfillmentResult, vip, Format("YOU WON VIP {0}!", metal),
                                               onDone);
    });
}

// These overlays hold PlayOut's wait open. A ceremony screen that is not listed here counts as
// silence, and the wait ends after three seconds of it.
bool IsCeremonyShown() {
    return CashPrizeRevealOverlay::IsShown() || ClaimCashPromptOverlay::IsShown() || PromptVIPOverlay::IsShown() ||
           PromptOverlay::IsShown() || PromptQuestionOverlay::IsShown() || RewardOverlay::IsShown() ||
           LoadingIndicatorOverlay::IsShown();
}

/// `onClaimed` hears how a cash prize ended.
Routine PlayOut(Prize prize, CashClaim::Callback onClaimed) {
    // A cash prize that cannot be read goes to its claim all the same, which says that it is pending.
    const auto dollars = prize.cur1.Number();
    // A prize of 0 dollars is not cash and goes on to the VIP test. A prize that is both cash and
    // VIP plays as cash only.
    const bool isCash = !dollars || *dollars >= 1;
    if (!isCash && !IsVipPrize(prize)) co_return;
    AudioManager::Instance()->PlaySound("slotsjackpot");
    const Pending<bool> answer;
    if (isCash)
        ClaimCash(prize, [answer, onClaimed](ResultState state, const PrizeDataModel& taken) {
            // Told before the answer, so that the panel shows the swap before the wait ends and
            // the next prize begins.
            onClaimed(state, taken);
            answer(true);
        });
    else
        GrantVip(prize, [answer] { answer(true); });

    // A prompt that is replaced by another never answers, so an empty screen ends the wait too.
    for (float silence = 0; !answer.IsDone() && silence < silentSecondsAllowed;) {
        co_await NextFrame();
        // Counts only time with no overlay up and starts over when one shows, so a player may take
        // minutes over a prompt without being cut off.
        silence = IsCeremonyShown() ? 0 : silence + Time::Delta();
    }
}

} // namespace

Routine BingoResultsController::LeadToNextRound(bool hasPrizesToFulfill) {
    // Lives in the routine across the wait, so the reply can be read into it by reference.
    BingoRewardFullfillmentResponseModel response;
    if (hasPrizesToFulfill)
        co_await AWSController::Instance()->SignedGetAsync(BingoRoutes::List(BingoHUD::Exist()->data->bingoId), "",
                                                           [&](const Json& reply) { ReadJson(reply, response); });
    if (response.status) co_await ResultPrizeFulfillment(response.data.value_or(std::vector<Prize>()));
    // After prizes the last wait is shorter, as they brought pauses of their own: two prizes make
    // 5 + 2 + 2 + 3 = 12 seconds, besides their ceremonies.
    co_await ResultsToNextRound(response.status ? afterPrizesSeconds : readingSeconds);
}

Routine BingoResultsController::ResultPrizeFulfillment(std::vector<Prize> prizes) {
    co_await Seconds(beforePrizesSeconds);
    for (const Prize& prize : prizes) {
        co_await PlayOut(prize, Guard([this, prize](ResultState state, const PrizeDataModel& taken) {
                             // Only cash that could be read is swapped.
                             if (IsSwapped(state)) ShowSwapped(prize.cur1.Number().value(), taken);
                         }));
        // A prize that PlayOut passes over still takes this pause.
        co_await Seconds(betweenPrizesSeconds);
    }
}

// With a total of 50 and a prize of 20 swapped, 30 stays as cash and what was taken is added. Each
// swap starts from the total that the one before it left.
void BingoResultsController::ShowSwapped(int dollars, const PrizeDataModel& taken) {
    // What remains of a total that cannot be read is still unknown.
    if (const auto total = m_total.prize.cur1.Number())
        m_total.prize.cur1 = std::max(*total - static_cast<float>(dollars), 0.f);
    m_total.prize.AddToPrize(taken);
    // A swap that the wallet refused leaves nothing in the cash's place, which is pending rather than lost.
    rewards->InitPrizeReward(m_total.prize, m_total.showCashAmount);
}

Routine BingoResultsController::ResultsToNextRound(float seconds) {
    const auto bingo = BingoDataManager::Instance();
    // Decided before the waits below, so the tournament update does not change which tutorial is
    // asked for.
    const bool offersTournaments = !bingo->GetActiveBingoTournaments().empty() && RemoteSettings::ShouldDisplayCash();
    co_await PlayerDataManager::Instance()->StartLevelUpQueue();
    co_await bingo->UpdateBingoTournamentsAsync();
    // Comes after the update, so that the rankings draw on the refreshed tournaments.
    BingoHUD::Exist()->controller->m_prizeController->UpdateRankings();
    co_await Seconds(seconds);

    PostGameTutorialOverlay::Instance()->OpenFromPlacement(offersTournaments ? "bingotournaments" : "bingo");
    AdsManager::Instance()->ShowInterstitialAdWithConstraints("BINGO_NEXTROUND");
    // Without this wait the next round could open while the tutorial is still up.
    co_await Until([] { return !PostGameTutorialOverlay::IsShown(); });

    const Pending<BingoNextRoundResponseModel> pending;
    BingoHUD::Exist()->GetNextRound(pending);
    // The answer brings no progress record, so OpenNextRound gets a null one and opens the card
    // selection.
    const BingoNextRoundResponseModel next = co_await pending;
    // GetNextRound answers only with a round.
    if (next.data) OpenNextRound(next.data->nextRound, next.data->prizeCards, nullptr);
}
