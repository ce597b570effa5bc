#pragma once

#include "engine/Widgets.h"

/// The drawer of the themes screen, with two shortcuts into the lobby.
class ThemeDrawerOverlay : public Component {
public:
    void OnClickThemeDrawer() { Slide(!m_isOpen); }
    void OpenPanel() { Slide(true); }
    void ClosePanel() { Slide(false); }
    void OnClickSweepstakesLobby();
    void OnClickTournamentLobby();

private:
    void Slide(bool open);
    /// It points the way that the drawer will go.
    void RotateArrow();

    Node m_panel{this, "m_panel"};
    Node m_openPosition{this, "m_openPosition"};
    Node m_closePosition{this, "m_closePosition"};
    Node drawerArrow{this, "drawerArrow"};
    Button handle{this, "handle", &ThemeDrawerOverlay::OnClickThemeDrawer};
    Button sweepstakesButton{this, "sweepstakesButton", &ThemeDrawerOverlay::OnClickSweepstakesLobby};
    Button tournamentButton{this, "tournamentButton", &ThemeDrawerOverlay::OnClickTournamentLobby};

    bool m_isOpen = false;
};
