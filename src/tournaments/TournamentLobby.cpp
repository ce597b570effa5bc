/*
 * Keeps the overlay's cards in step with the data manager's tournament list. Opening starts one
 * routine, which shows what is already held or loads it first, and then checks for stale data at a
 * fixed interval. Both ways end in SetupTournamentLobbby, which filters and orders the list, trims
 * surplus cards and refills the rest by position.
 */
#include "tournaments/TournamentLobby.h"

#include "lobby/main/MainLobbyOverlay.h"
#include "prizes/display/KeptRows.h"
#include "tournaments/TournamentDataManager.h"
#include "tournaments/TournamentRules.h"
#include "tournaments/cards/TournamentItem.h"
#include "tutorials/TournamentTutorialOverlay.h"

namespace {

bool IsStale() {
    const auto manager = TournamentDataManager::Instance();
    return manager->TournamentsNeedsRefresh() || manager->TournamentLeaderboardNeedsRefresh();
}

} // namespace

void TournamentLobby::Open() {
    AdjustMenus();
    BaseOverlay::Open();
    // Open can run again while the loop of an earlier opening is still going; without the stop,
    // two loops would refresh the same cards.
    refreshRoutine.Stop();
    refreshRoutine = StartRoutine(UpdateTournamentsRefresh());

    const auto tutorial = TournamentTutorialOverlay::Exist();
    // A tutorial already under way is not opened a second time.
    if (!TournamentTutorialOverlay::HasCompletedPartOne() && !(tutorial && tutorial->isOnTutorial))
        TournamentTutorialOverlay::Instance()->Open();
}

void TournamentLobby::AdjustMenus() {
    if (MainLobbyOverlay::IsShown()) m_mainPanel.Set("shift", MainLobbyOverlay::FeaturedShift());
}

Routine TournamentLobby::UpdateTournamentsRefresh() {
    if (IsStale())
        co_await UpdateTournaments(false);
    else
        SetupTournamentLobbby();

    while (true) {
        co_await Seconds(REFRESH_INTERVAL);
        if (IsStale()) co_await UpdateTournaments(true);
    }
}

Routine TournamentLobby::UpdateTournaments(bool isIntervalRefresh) {
    // Only the first load shows the indicator; an interval refresh leaves the present cards in
    // view without it.
    m_tournamentLoadingIndicator.SetActive(!isIntervalRefresh);
    co_await TournamentDataManager::Instance()->UpdateTournamentsAsync();
    SetupTournamentLobbby();
}

void TournamentLobby::SetupTournamentLobbby() {
    const auto tournaments = TournamentRules::ForLobby(TournamentDataManager::Instance()->tournaments);
    m_tournamentLoadingIndicator.SetActive(false);
    m_tournamentEmpty.SetActive(tournaments.empty());
    TrimRows(activeTournaments, tournaments.size());
    for (size_t index = 0; index < tournaments.size(); ++index)
        UpdateOrInstantiateTournamentItem(index, tournaments[index]);
}

void TournamentLobby::UpdateOrInstantiateTournamentItem(size_t index,
                                                        const std::shared_ptr<ActiveTournamentDataModel>& data) {
    // An index beyond the cards is the next free one, as the caller counts up from 0 and new cards
    // are appended: with 2 cards and 4 tournaments, 0 and 1 are refilled, 2 and 3 created.
    if (index < activeTournaments.size())
        activeTournaments[index]->Init(data, false);
    else
        InstantiateTournamentItem(data);
}

/// The list has already lost what the lobby does not show, so every tournament gets its card and the positions hold.
void TournamentLobby::InstantiateTournamentItem(const std::shared_ptr<ActiveTournamentDataModel>& data) {
    const Weak<TournamentItem> item = Instantiate<TournamentItem>(m_tournamentListParent);
    item->Init(data, false);
    activeTournaments.push_back(item);
}
