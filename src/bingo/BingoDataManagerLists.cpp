/*
 * Fetches the bingo lists, stores them and tells when they are stale. The list updates name a list
 * and a storing function and leave the request to Fetch, which stores only a reply that has both
 * status and data. Storing replaces the whole list and stamps it with the current time, which the
 * NeedsRefresh methods compare with a threshold through IsStale. They only answer: the caller has
 * to start the update. Card counts pass through SetPrizeCards and have no stamp here.
 */
#include "backend/AWSController.h"
#include "bingo/BingoDataManager.h"
#include "bingo/data/BingoRoundModels.h"
#include "bingo/data/BingoRoutes.h"
#include "engine/world/Clock.h"
#include "services/settings/RemoteSettings.h"

namespace {

// An empty list is stale whatever its stamp, so one that the backend really sent empty is asked
// for again each time. The threshold is both the value passed to the settings and the place where
// their answer is kept.
bool IsStale(const auto& list, DateTime stored, std::string_view key, float& threshold) {
    if (list.empty()) return true;
    threshold = RemoteSettings::DataRefreshThresholds(key, threshold);
    // The bound itself counts as stale: with a threshold of 30, a list 29.9 s old is fresh and one
    // 30 s old is not.
    return (Clock::UtcNow() - stored).TotalSeconds() >= threshold;
}

} // namespace

// Replaces the open rounds, then appends the coming ones, so the order of the list tells them
// apart as well as their status.
void BingoDataManager::InitBingo(const BingoDataModel& data) {
    bingoRounds = data.active;
    for (const BingoRoundPtr& round : data.comingSoon) {
        // The rounds are shared pointers, so this changes the caller's rounds too, though `data`
        // is const.
        round->buttonStatus = "COMING_SOON";
        bingoRounds.push_back(round);
    }
    // A cap that cannot be read leaves the caps as they were.
    if (!data.cardLimits || !data.cardLimits->pCardCap.Spoilt())
        cardLimits = data.cardLimits.value_or(BingoCardLimitDataModel());
    // Counts that are refused here keep their old values, yet the rounds are still stamped as
    // fresh.
    SetPrizeCards(data.prizeCards);
    lastBingoUpdate = Clock::UtcNow();
}

void BingoDataManager::InitBingoTournaments(std::vector<BingoTournamentPtr> list) {
    bingoTournaments = std::move(list);
    lastBingoTournamentUpdate = Clock::UtcNow();
}

void BingoDataManager::InitBingoTournamentLeaderboards(std::vector<Leaderboard> list) {
    bingoTournamentLeaderboards = std::move(list);
    lastBingoTournamentLeaderboardUpdate = Clock::UtcNow();
}

void BingoDataManager::InitBingoHistory(std::vector<BingoHistoryItemDataModel> list) {
    bingoHistory = std::move(list);
    lastBingoHistoryUpdate = Clock::UtcNow();
}

void BingoDataManager::InitBingoTournamentHistory(std::vector<BingoTournamentHistoryItemDataModel> list) {
    bingoTournamentHistory = std::move(list);
    lastBingoTournamentHistoryUpdate = Clock::UtcNow();
}

void BingoDataManager::InitBingoWinners(std::vector<BingoWinnerItemDataModel> list) {
    bingoWinners = std::move(list);
    lastBingoWinnersUpdate = Clock::UtcNow();
}

void BingoDataManager::InitBingoTournamentWinners(std::vector<BingoTournamentWinnerItemDataModel> list) {
    bingoTournamentWinners = std::move(list);
    lastBingoTournamentWinnersUpdate = Clock::UtcNow();
}

bool BingoDataManager::BingoNeedsRefresh() {
    return IsStale(bingoRounds, lastBingoUpdate, "bingo_rounds", ROUNDS_FRESH_UPDATE_THRESHOLD);
}

bool BingoDataManager::BingoTournamentNeedsRefresh() {
    return IsStale(bingoTournaments, lastBingoTournamentUpdate, "bingotournament_rounds",
                   ROUNDS_FRESH_UPDATE_THRESHOLD);
}

// Shares its key and threshold with the tournaments but has its own stamp, so either list can be
// stale alone. ForceBingoTournamentNeedsRefresh does not touch this one.
bool BingoDataManager::BingoTournamentLeaderboardNeedsRefresh() {
    return IsStale(bingoTournamentLeaderboards, lastBingoTournamentLeaderboardUpdate, "bingotournament_rounds",
                   ROUNDS_FRESH_UPDATE_THRESHOLD);
}

// The threshold starts at 0, at which a list is stale as soon as it is stored; only a larger value
// from the settings lets history be reused.
bool BingoDataManager::BingoHistoryNeedsRefresh() {
    return IsStale(bingoHistory, lastBingoHistoryUpdate, "bingo_history", HISTORY_FRESH_UPDATE_THRESHOLD);
}

bool BingoDataManager::BingoTournamentHistoryNeedsRefresh() {
    return IsStale(bingoTournamentHistory, lastBingoTournamentHistoryUpdate, "bingotournament_history",
                   HISTORY_FRESH_UPDATE_THRESHOLD);
}

bool BingoDataManager::BingoWinnersNeedsRefresh() {
    return IsStale(bingoWinners, lastBingoWinnersUpdate, "bingo_winners", WINNERS_FRESH_UPDATE_THRESHOLD);
}

bool BingoDataManager::BingoTournamentWinnersNeedsRefresh() {
    return IsStale(bingoTournamentWinners, lastBingoTournamentWinnersUpdate, "bingotournament_winners",
                   WINNERS_FRESH_UPDATE_THRESHOLD);
}

// `store` may be a member function or a callable that takes the manager first, as std::invoke
// accepts both. The reply is read into a local of this routine, which stays alive while the
// request is awaited.
template <class Response, class Store>
Routine BingoDataManager::Fetch(std::string list, Store store, Callback callback) {
    Response response;
    co_await AWSController::Instance()->SignedGetAsync(BingoRoutes::List(list), "",
                                                       [&](const Json& reply) { ReadJson(reply, response); });
    if (response.status && response.data) std::invoke(store, this, *response.data);
    // Reached after a failure too, so a caller that waits for its callback is not left hanging.
    Call(callback, response.HasData());
}

// One after the other: the tournaments are requested once the rounds' request has ended, whether
// or not it succeeded.
Routine BingoDataManager::Init() {
    co_await UpdateBingoRoundsAsync();
    co_await UpdateBingoTournamentsAsync();
}

// Not a coroutine itself: it returns Fetch's routine, which holds its own copy of the callback.
Routine BingoDataManager::UpdateBingoRoundsAsync(Callback callback) {
    return Fetch<BingoResponseModel>("active", &BingoDataManager::InitBingo, callback);
}

Routine BingoDataManager::UpdateBingoTournamentsAsync(Callback callback) {
    bool anySucceeded = false;
    // Holding `anySucceeded` by reference works because this routine awaits both requests. If the
    // tournaments fail and the leaderboards arrive, the caller hears true while the old
    // tournaments and their stamp remain.
    const Callback note = [&](bool success) { anySucceeded |= success; };
    co_await Fetch<BingoTournamentResponseModel>("list-active-bingo-tournaments",
                                                 &BingoDataManager::InitBingoTournaments, note);
    co_await Fetch<BingoTournamentRankingResponseModel>("list-bingo-tournament-leaderboard",
                                                        &BingoDataManager::InitBingoTournamentLeaderboards, note);
    // The other updates call back right after storing; this one waits for the end of the frame.
    co_await EndOfFrame();
    Call(callback, anySucceeded);
}

Routine BingoDataManager::UpdateBingoHistoryAsync(Callback callback) {
    return Fetch<BingoHistoryResponseModel>("player-history", &BingoDataManager::InitBingoHistory, callback);
}

Routine BingoDataManager::UpdateBingoTournamentHistoryAsync(Callback callback) {
    return Fetch<BingoTournamentHistoryResponseModel>("tournament-player-history",
                                                      &BingoDataManager::InitBingoTournamentHistory, callback);
}

Routine BingoDataManager::UpdateBingoWinnersAsync(Callback callback) {
    return Fetch<BingoWinnerResponseModel>("recent-winners", &BingoDataManager::InitBingoWinners, callback);
}

Routine BingoDataManager::UpdateBingoTournamentWinnersAsync(Callback callback) {
    return Fetch<BingoTournamentWinnerResponseModel>("tournament-recent-winners",
                                                     &BingoDataManager::InitBingoTournamentWinners, callback);
}

Routine BingoDataManager::UpdateCardCurrencyValuesAsync(Callback callback) {
    // The reply has the same shape as that of the rounds, but only its card counts are taken.
    // Storing it with InitBingo would replace the rounds and caps and stamp them as fresh.
    const auto store = [](BingoDataManager* self, const BingoDataModel& data) { self->SetPrizeCards(data.prizeCards); };
    return Fetch<BingoResponseModel>("player-bingo-prize-records", store, callback);
}
