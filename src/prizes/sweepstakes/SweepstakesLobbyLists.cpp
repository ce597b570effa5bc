// The history and winners tabs. Each merges the lists of several features.

#include "backend/AWSController.h"
#include "backend/models/BatchModels.h"
#include "bingo/BingoDataManager.h"
#include "core/Format.h"
#include "player/PlayerDataManager.h"
#include "prizes/sweepstakes/HistoryPrefab.h"
#include "prizes/sweepstakes/RecentWinnerPrefab.h"
#include "prizes/sweepstakes/SweepstakesDataManager.h"
#include "prizes/sweepstakes/SweepstakesLobby.h"
#include "services/settings/RemoteSettings.h"
#include "shell/support/Extension.h"
#include "tournaments/TournamentDataManager.h"

namespace {

/// Rows of one class for records of several, newest first. Equal times keep the order of adding.
template <class Row>
class MergedRows {
public:
    // Accepts a vector of any model that has a settable type and matches one of the TimeOf
    // overloads. Call it once for each source, then Replace once at the end.
    template <class Model>
    void Add(const std::vector<Model>& records, const char* type) {
        // The loop variable is a copy, so tagging it with a type leaves the manager's own record
        // as it was.
        for (Model record : records) {
            record.type = type;
            // The lambda keeps its own copy of the tagged record. That hides the model's class
            // from Entry, so one vector can hold records of different classes and sort them
            // together.
            m_rows.push_back({TimeOf(record), [record](Row& row) { row.Init(record); }});
        }
    }

    // Old rows go first, then the entries are sorted and one new row is made for each, so with no
    // entries the list ends up empty.
    void Replace(const Node& parent) {
        Extension::DestroyChildren(parent);
        // Sorting with greater on the time puts the largest first. It has to be the stable sort:
        // for times 5, 9, 5 the result is 9 and then the two fives in the order they were added.
        std::ranges::stable_sort(m_rows, std::greater(), &Entry::time);
        for (const Entry& entry : m_rows)
            entry.fill(*Instantiate<Row>(parent));
    }

private:
    struct Entry {
        int64_t time;
        std::function<void(Row&)> fill;
    };

    // The overload is chosen by the record's base class, so history rows sort by creation and
    // winner rows by the date won.
    static int64_t TimeOf(const GenericHistoryDataModel& record) { return record.created; }
    static int64_t TimeOf(const GenericWinnerDataModel& record) { return record.dateWon; }

    std::vector<Entry> m_rows;
};

// Puts the player's id in the path's {0} and hands the JSON reply to the callback, which stores
// it. The routines below read the managers afterwards, not the reply.
Routine GetBatch(const char* path, AWSController::Callback onReply) {
    return AWSController::Instance()->SignedGetAsync(FormatPath(path, PlayerDataManager::Instance()->PlayerId()), "",
                                                     std::move(onReply));
}

// A reply without a good status or without data changes nothing, so PopulateHistory then shows the
// lists the managers already held.
void StoreHistory(const Json& json) {
    const auto reply = FromJson<AWSResponseModels::BatchPlayerHistoryResponseModel>(json);
    if (!reply.status || !reply.data) return;
    TournamentDataManager::Instance()->InitTournamentHistory(reply.data->tournaments);
    BingoDataManager::Instance()->InitBingoHistory(reply.data->bingo);
    BingoDataManager::Instance()->InitBingoTournamentHistory(reply.data->bingoTournaments);
}

// Works like StoreHistory, except that the sweepstakes part is stored only if the caller had that
// feature switched on when it sent the request.
void StoreWinners(bool withSweepstakes, const Json& json) {
    const auto reply = FromJson<AWSResponseModels::BatchRecentWinnerResponseModel>(json);
    if (!reply.status || !reply.data) return;
    if (withSweepstakes) SweepstakesDataManager::Instance()->InitSweepstakesWinners(reply.data->sweeps);
    TournamentDataManager::Instance()->InitTournamentWinners(reply.data->tournaments);
    BingoDataManager::Instance()->InitBingoWinners(reply.data->bingo);
    BingoDataManager::Instance()->InitBingoTournamentWinners(reply.data->bingoTournaments);
}

} // namespace

// Members are used again after the awaits, so the lobby must still exist when the routine resumes.
Routine SweepstakesLobby::UpdateHistoryRoutine(bool isRefresh) {
    const auto tournaments = TournamentDataManager::Instance();
    const auto bingo = BingoDataManager::Instance();
    // These flags are a snapshot taken before any request. They decide on the indicator and on
    // batch or single requests, and are not updated while the routine waits.
    const std::array stale{tournaments->TournamentHistoryNeedsRefresh(), bingo->BingoHistoryNeedsRefresh(),
                           bingo->BingoTournamentHistoryNeedsRefresh()};
    if (!isRefresh && Extension::Contains(stale, true)) m_sweepstakesLoadingIndicator.SetActive(true);

    // True only if all three lists are stale, and then one batch request replaces three. With
    // flags true, true, false the branch below fetches just the two stale lists, one after the
    // other.
    if (!Extension::Contains(stale, false)) {
        co_await GetBatch("batch/playerhistory/{0}", StoreHistory);
    } else {
        // The managers are asked again here instead of reading the snapshot, because a list may
        // have been refreshed while an earlier request was awaited.
        if (tournaments->TournamentHistoryNeedsRefresh()) co_await tournaments->UpdateTournamentHistoryAsync({});
        if (bingo->BingoHistoryNeedsRefresh()) co_await bingo->UpdateBingoHistoryAsync({});
        if (bingo->BingoTournamentHistoryNeedsRefresh()) co_await bingo->UpdateBingoTournamentHistoryAsync({});
    }
    // Runs even when nothing was stale, in which case the rows are simply rebuilt from the lists
    // in memory.
    PopulateHistory();
    if (!isRefresh) m_sweepstakesLoadingIndicator.SetActive(false);
}

// The order of the Add calls settles ties: at equal times a tournament comes before bingo, and
// bingo before a bingo tournament.
void SweepstakesLobby::PopulateHistory() {
    MergedRows<HistoryPrefab> rows;
    rows.Add(TournamentDataManager::Instance()->tournamentHistory, "tournament");
    rows.Add(BingoDataManager::Instance()->BingoHistory(), "bingo");
    rows.Add(BingoDataManager::Instance()->BingoTournamentHistory(), "bingo-tournament");
    rows.Replace(m_historyListParent);
}

Routine SweepstakesLobby::UpdateRecentWinnersRoutine(bool isRefresh) {
    // Read once, so the value used after the reply arrives is the same one that was in force when
    // the request was made.
    const bool withSweepstakes = RemoteSettings::ShouldDisplaySweepstakes();
    const auto sweepstakes = SweepstakesDataManager::Instance();
    const auto tournaments = TournamentDataManager::Instance();
    const auto bingo = BingoDataManager::Instance();
    const std::array stale{sweepstakes->SweepstakesWinnersNeedsRefresh(), tournaments->TournamentWinnersNeedsRefresh(),
                           bingo->BingoWinnersNeedsRefresh(), bingo->BingoTournamentWinnersNeedsRefresh()};
    if (!isRefresh && Extension::Contains(stale, true)) m_sweepstakesLoadingIndicator.SetActive(true);

    if (!Extension::Contains(stale, false)) {
        // Binding the flag in front leaves a callback that takes only the JSON, which is the form
        // GetBatch passes on.
        co_await GetBatch("batch/recentwinners/{0}", std::bind_front(StoreWinners, withSweepstakes));
    } else {
        if (withSweepstakes && sweepstakes->SweepstakesWinnersNeedsRefresh())
            co_await sweepstakes->UpdateSweepstakeWinnersAsync();
        if (tournaments->TournamentWinnersNeedsRefresh()) co_await tournaments->UpdateTournamentWinnersAsync({});
        if (bingo->BingoWinnersNeedsRefresh()) co_await bingo->UpdateBingoWinnersAsync({});
        if (bingo->BingoTournamentWinnersNeedsRefresh()) co_await bingo->UpdateBingoTournamentWinnersAsync({});
    }
    PopulateRecentWinners();
    if (!isRefresh) m_sweepstakesLoadingIndicator.SetActive(false);
}

// Reads the managers' lists and makes no request, so it shows whatever the update routine or an
// earlier one has stored. Ties follow the order of the Add calls, sweepstakes first.
void SweepstakesLobby::PopulateRecentWinners() {
    MergedRows<RecentWinnerPrefab> rows;
    rows.Add(SweepstakesDataManager::Instance()->sweepstakesWinners, "sweepstakes");
    rows.Add(TournamentDataManager::Instance()->tournamentWinners, "tournament");
    rows.Add(BingoDataManager::Instance()->BingoWinners(), "bingo");
    rows.Add(BingoDataManager::Instance()->BingoTournamentWinners(), "bingo_tournament");
    rows.Replace(m_winnersListParent);
}
