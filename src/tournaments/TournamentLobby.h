/*
 * Declares the overlay that lists tournaments as cards and refreshes them from a single routine,
 * whose handle is kept so that another opening can replace it. A card is tied to its tournament by
 * position alone.
 */
#pragma once

#include "shell/bases/BaseOverlay.h"
#include "tournaments/TournamentModels.h"

class TournamentItem;

/// Every slot tournament as a card, kept fresh while it is open.
class TournamentLobby : public BaseOverlay<TournamentLobby> {
public:
    void Open() override;
    /// Follows the main lobby's side menu.
    void AdjustMenus();

    Node m_tournamentListParent{this, "m_tournamentListParent"};
    std::vector<Weak<TournamentItem>> activeTournaments;

private:
    // Seconds between checks for stale data, not between requests: a check that finds everything
    // fresh asks for nothing.
    static constexpr float REFRESH_INTERVAL = 5;

    bool OpensWhileClosing() const override { return true; }
    Routine UpdateTournamentsRefresh();
    Routine UpdateTournaments(bool isIntervalRefresh);
    void SetupTournamentLobbby();
    void UpdateOrInstantiateTournamentItem(size_t index, const std::shared_ptr<ActiveTournamentDataModel>& data);
    void InstantiateTournamentItem(const std::shared_ptr<ActiveTournamentDataModel>& data);

    Node m_mainPanel{this, "m_mainPanel"};
    Node m_tournamentLoadingIndicator{this, "m_tournamentLoadingIndicator"};
    Node m_tournamentEmpty{this, "m_tournamentEmpty"};
    RoutineHandle refreshRoutine;
};
