#pragma once

#include "shell/bases/BaseOverlay.h"
#include "shell/support/GameMode.h"

/// The prize lobby: the open sweepstakes, the player's history and the recent winners. It is a tab of the main lobby,
/// or a framed window over a game.
class SweepstakesLobby : public BaseOverlay<SweepstakesLobby> {
public:
    /// "history" or "recentwinners"; anything else is the sweepstakes.
    void OpenTab(const std::string& tab);
    /// On the tab that it last showed, which it loads again.
    void Open() override;
    void Close() override;

    /// Keeps the left edge in line with the main lobby's.
    void AdjustMenus();
    void AdjustAndSetupTab(const std::string& tab);
    void Back();

    // A refresh shows no loading indicator.
    void UpdateSweepstakes(bool isRefresh);
    void UpdateHistory(bool isRefresh) { StartRoutine(UpdateHistoryRoutine(isRefresh)); }
    void UpdateRecentWinners(bool isRefresh) { StartRoutine(UpdateRecentWinnersRoutine(isRefresh)); }

private:
    bool OpensWhileClosing() const override { return true; }

    void OnClickTab(const std::string& tab);
    void OnClickClose();
    void ShowTab(GameMode mode, const std::string& header, bool hasBackButton);

    void PopulateSweepstakes();
    Routine UpdateHistoryRoutine(bool isRefresh);
    void PopulateHistory();
    Routine UpdateRecentWinnersRoutine(bool isRefresh);
    void PopulateRecentWinners();

    Label m_headerText{this, "m_headerText"};
    Button m_headerBackButton{this, "m_headerBackButton", &SweepstakesLobby::Back};
    Button closeButton{this, "closeButton", &SweepstakesLobby::OnClickClose};
    Button sweepstakesButton{this, "sweepstakesButton", [this] { OnClickTab("sweepstakes"); }};
    Button historyButton{this, "historyButton", [this] { OnClickTab("history"); }};
    Button winnersButton{this, "winnersButton", [this] { OnClickTab("recentwinners"); }};
    Node m_sweepstakesLoadingIndicator{this, "m_sweepstakesLoadingIndicator"};
    Node m_sweepstakesListParent{this, "m_sweepstakesListParent"};
    Node m_historyListParent{this, "m_historyListParent"};
    Node m_winnersListParent{this, "m_winnersListParent"};

    std::string tabOverride = "sweepstakes";
};
