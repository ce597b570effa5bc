/*
 * Connects the What's Hot rules to the managers that hold the data. Offer::Current gathers what
 * they have at that moment into one snapshot and waits for no request. The stale checks and
 * refresh routines are there to bring the managers up to date first, in one batch or list by list.
 * A snapshot taken before a refresh does not follow it, so a new one has to be taken afterwards.
 */
#include "backend/AWSController.h"
#include "backend/models/BatchModels.h"
#include "bingo/BingoDataManager.h"
#include "core/Format.h"
#include "lobby/main/WhatsHot.h"
#include "lobby/news/InAppContentDataManager.h"
#include "player/PlayerDataManager.h"
#include "prizes/sweepstakes/SweepstakesDataManager.h"
#include "social/broadcasts/BroadcastDataManager.h"
#include "tournaments/TournamentDataManager.h"

namespace WhatsHot {
namespace {

/// Whichever way a manager says "none".
template <class Record>
std::optional<Record> CopyOf(const auto& found) {
    // Serves pointers and optionals alike, and gives the snapshot a record of its own rather than
    // a pointer to the manager's.
    return found ? std::optional<Record>(*found) : std::nullopt;
}

bool AreBingoTournamentsStale() {
    const auto bingo = BingoDataManager::Instance();
    // List and leaderboard count together, as RefreshStaleBingo answers either with the same
    // request.
    return bingo->BingoTournamentNeedsRefresh() || bingo->BingoTournamentLeaderboardNeedsRefresh();
}

bool AreTournamentsStale() {
    const auto tournaments = TournamentDataManager::Instance();
    return tournaments->TournamentsNeedsRefresh() || tournaments->TournamentLeaderboardNeedsRefresh();
}

bool IsWholeBatchStale() {
    const auto tournaments = TournamentDataManager::Instance();
    // The tournament tests are joined with && here, unlike in AreTournamentsStale, where either is
    // enough. One fresh list can thus lead to separate requests. Slots have no say, because the
    // batch does not carry them.
    return BingoDataManager::Instance()->BingoNeedsRefresh() && AreBingoTournamentsStale() &&
           tournaments->TournamentsNeedsRefresh() && tournaments->TournamentLeaderboardNeedsRefresh() &&
           SweepstakesDataManager::Instance()->SweepstakesNeedsRefresh() &&
           BroadcastDataManager::Instance()->BroadcastsNeedsRefresh();
}

void OnBatchReply(const Json& json) {
    const auto reply = FromJson<AWSResponseModels::BatchActiveResponseModel>(json);
    // A reply without status or data leaves all the managers as they were.
    if (!reply.status || !reply.data) return;
    // Bound by position, so these names have to follow the order of the model's fields.
    const auto& [sweeps, tournaments, bingo, bingoTournaments, sentBroadcasts] = *reply.data;
    // Missing broadcasts become empty lists that still go to their manager, whereas missing
    // sweepstakes, tournaments or bingo rounds are skipped. Bingo tournaments are handed on as
    // they came.
    const auto broadcasts = sentBroadcasts.value_or(AWSResponseModels::BatchBroadcastsDataModel());
    if (sweeps) SweepstakesDataManager::Instance()->InitSweepstakes(sweeps->active);
    if (tournaments) TournamentDataManager::Instance()->InitTournaments(tournaments->active, tournaments->comingSoon);
    if (bingo) BingoDataManager::Instance()->InitBingo(*bingo);
    BingoDataManager::Instance()->InitBingoTournaments(bingoTournaments);
    BroadcastDataManager::Instance()->InitBroadcasts(broadcasts.active, broadcasts.comingSoon);
}

Routine RefreshStaleSlots() {
    const auto slots = SlotsDataManager::Instance();
    if (slots->SlotsNeedsRefresh()) co_await slots->UpdateSlotSettingsAsync();
}

Routine RefreshInOneBatch() {
    const std::string path = FormatPath("batch/active/{0}", PlayerDataManager::Instance()->PlayerId());
    co_await AWSController::Instance()->SignedGetAsync(path, "", OnBatchReply);
    // Slots are not part of the batch reply and need their own request.
    co_await RefreshStaleSlots();
}

Routine RefreshOneByOne() {
    const auto sweepstakes = SweepstakesDataManager::Instance();
    const auto broadcasts = BroadcastDataManager::Instance();
    // Staleness is tested just before each request, so a list brought up to date during an earlier
    // wait is not fetched again.
    co_await RefreshStaleBingo();
    if (AreTournamentsStale()) co_await TournamentDataManager::Instance()->UpdateTournamentsAsync({});
    if (sweepstakes->SweepstakesNeedsRefresh()) co_await sweepstakes->UpdateSweepstakesAsync({});
    co_await RefreshStaleSlots();
    if (broadcasts->BroadcastsNeedsRefresh()) co_await broadcasts->UpdateBroadcastsAsync({});
}

} // namespace

Offer Offer::Current() {
    const auto bingo = BingoDataManager::Instance();
    const auto tournaments = TournamentDataManager::Instance();
    const auto sweepstakes = SweepstakesDataManager::Instance();
    // Designated initializers have to keep the order in which Offer declares its fields.
    return {.playerTier = PlayerDataManager::Instance()->GetTierIndex(),
            .featuredSlots = SlotsDataManager::Instance()->FeaturedSlots(),
            .liveRound = bingo->GetLiveBingoRound(),
            .showdown = bingo->GetBingoRoundWithShortCode("BINGO_SHOWDOWN", ""),
            .prizeRound = bingo->GetBingoRoundWithShortCode("BINGO_PRIZE_ROUND", ""),
            .bingoTournaments = bingo->GetActiveBingoTournaments(),
            .running = tournaments->GetActiveCashTournaments(),
            .comingSoon = tournaments->GetComingSoonCashTournaments(),
            .sweepstakes = sweepstakes->sweepstakes,
            .giant = CopyOf<SweepstakesDataModel>(sweepstakes->GetMostImportantSweepstakesWithinThreshold()),
            .broadcast =
                CopyOf<BroadcastsDataModel>(BroadcastDataManager::Instance()->GetCurrentOrComingSoonBroadcast()),
            .carousel = InAppContentDataManager::Instance()->CarouselContent()};
}

bool IsBingoStale() {
    return BingoDataManager::Instance()->BingoNeedsRefresh() || AreBingoTournamentsStale();
}

bool IsAnythingStale() {
    // Covers the same sources as RefreshOneByOne. One that was tested here but not fetched there
    // would stay stale and bring up the lobby's loading indicator again and again. Banners are not
    // among them: the list is built with those at hand, and PlaceBanners can replace them by
    // itself.
    return IsBingoStale() || AreTournamentsStale() || SweepstakesDataManager::Instance()->SweepstakesNeedsRefresh() ||
           SlotsDataManager::Instance()->SlotsNeedsRefresh() ||
           BroadcastDataManager::Instance()->BroadcastsNeedsRefresh();
}

Routine RefreshStaleLists() {
    // The choice is made at the moment of the call, and the chosen routine goes to the caller to
    // be awaited.
    return IsWholeBatchStale() ? RefreshInOneBatch() : RefreshOneByOne();
}

Routine RefreshStaleBingo() {
    const auto bingo = BingoDataManager::Instance();
    if (bingo->BingoNeedsRefresh()) co_await bingo->UpdateBingoRoundsAsync({});
    // Tested after the rounds have been updated, so it goes by the state which that request left
    // behind.
    if (AreBingoTournamentsStale()) co_await bingo->UpdateBingoTournamentsAsync({});
}

} // namespace WhatsHot
