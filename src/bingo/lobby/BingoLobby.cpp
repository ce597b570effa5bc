/*
 * Lists the bingo entries as cards and keeps them fresh. Opening fills the list at once if the
 * data is not stale, and starts a loop that fetches stale data and then fills the list again.
 * Existing cards are given new entries by index, so a refresh need not build them all anew.
 */
#include "bingo/lobby/BingoLobby.h"

#include "bingo/lobby/BingoItem.h"
#include "lobby/main/MainLobbyOverlay.h"
#include "lobby/main/WhatsHot.h"
#include "prizes/display/KeptRows.h"
#include "tutorials/BingoTutorialOverlay.h"

void BingoLobby::Open() {
    AdjustMenus();
    BaseOverlay::Open();
    if (!BingoTutorialOverlay::HasCompletedPartOne() && !BingoTutorialOverlay::Instance()->isOnTutorial)
        BingoTutorialOverlay::Instance()->Open();
    if (!WhatsHot::IsBingoStale()) SetupBingoLobby();
    // Started only while the handle is empty, so that opening again does not add a second loop.
    if (!bingoRefreshRoutine) bingoRefreshRoutine = StartRoutine(UpdateBingoRefresh());
}

void BingoLobby::AdjustMenus() {
    if (MainLobbyOverlay::IsShown()) m_mainPanel.Set("shift", MainLobbyOverlay::FeaturedShift());
}

void BingoLobby::SetupBingoLobby() {
    const std::vector<BingoOffers::Entry> entries = BingoOffers::Listed();
    TrimRows(bingoItems, entries.size());
    for (size_t index = 0; index < entries.size(); ++index)
        UpdateOrInstantiateBingoItem(index, entries[index].round, entries[index].tournament);
    bingoLoadingIndicator.SetActive(false);
    emptyNotice.SetActive(entries.empty());
}

void BingoLobby::InstantiateBingoItem(const BingoRoundPtr& data, const BingoTournamentPtr& tournamentData) {
    bingoItems.push_back(Instantiate<BingoItem>(bingoListParent));
    bingoItems.back()->Init(data, tournamentData, false);
}

void BingoLobby::UpdateOrInstantiateBingoItem(size_t index, const BingoRoundPtr& data,
                                              const BingoTournamentPtr& tournamentData) {
    // With two cards and four entries, indexes 0 and 1 are filled again and 2 and 3 are created.
    // The indexes must rise in order, since a new card goes to the end of `bingoItems`.
    if (index >= bingoItems.size()) return InstantiateBingoItem(data, tournamentData);
    bingoItems[index]->Init(data, tournamentData, false);
}

Routine BingoLobby::UpdateBingo(bool isIntervalRefresh) {
    if (!WhatsHot::IsBingoStale()) co_return;
    // Only the first load shows the indicator; later ones leave the cards in view undisturbed.
    // `SetupBingoLobby` hides it again.
    if (!isIntervalRefresh) bingoLoadingIndicator.SetActive(true);
    co_await WhatsHot::RefreshStaleBingo();
    SetupBingoLobby();
}

Routine BingoLobby::UpdateBingoRefresh() {
    co_await UpdateBingo(false);
    while (true) {
        // The wait begins once the previous update has finished, so a slow fetch delays the next
        // one and the two cannot overlap.
        co_await Seconds(REFRESH_INTERVAL);
        co_await UpdateBingo(true);
    }
}
