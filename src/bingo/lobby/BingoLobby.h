#pragma once

#include "bingo/data/BingoListModels.h"
#include "engine/Widgets.h"
#include "shell/bases/BaseOverlay.h"

class BingoItem;

/// The lobby's bingo tab: a tile for each thing to join, kept fresh while it is open.
class BingoLobby : public BaseOverlay<BingoLobby> {
public:
    void Open() override;
    /// Follows the main lobby's content area.
    void AdjustMenus();
    void SetupBingoLobby();

    std::vector<Weak<BingoItem>> bingoItems;
    Node bingoListParent{this, "bingoListParent"};
    /// Scrolled by the tutorial to the tiles that it speaks of.
    ScrollView bingoListScroll{this, "bingoListScroll"};

private:
    static constexpr float REFRESH_INTERVAL = 5;

    bool OpensWhileClosing() const override { return true; }
    void InstantiateBingoItem(const BingoRoundPtr& data, const BingoTournamentPtr& tournamentData);
    /// Reuses the tile at `index`, or adds one.
    void UpdateOrInstantiateBingoItem(size_t index, const BingoRoundPtr& data,
                                      const BingoTournamentPtr& tournamentData);
    Routine UpdateBingo(bool isIntervalRefresh);
    Routine UpdateBingoRefresh();

    Node m_mainPanel{this, "m_mainPanel"};
    Node bingoLoadingIndicator{this, "bingoLoadingIndicator"};
    Node emptyNotice{this, "emptyNotice"};
    RoutineHandle bingoRefreshRoutine;
};
