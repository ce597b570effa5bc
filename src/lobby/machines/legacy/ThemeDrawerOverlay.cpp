/*
 * Slides the drawer open or shut and has the themes screen, if there is one, move its grid along;
 * the two shortcuts are passed on to the main lobby.
 */
#include "lobby/machines/legacy/ThemeDrawerOverlay.h"

#include "engine/Tween.h"
#include "lobby/machines/ThemesOverlay.h"
#include "lobby/main/MainLobbyOverlay.h"

namespace {

constexpr float slideSeconds = 0.6f;

} // namespace

void ThemeDrawerOverlay::Slide(bool open) {
    // Set first, as RotateArrow reads it.
    m_isOpen = open;
    // A quick second tap would otherwise leave two slides pulling the panel in opposite
    // directions.
    Tween::Stop(m_panel);
    Tween::Move(this, m_panel, (open ? m_openPosition : m_closePosition).Position(),
                {.time = slideSeconds, .ease = Ease::OutExpo});
    if (const auto themes = ThemesOverlay::Exist()) open ? themes->OpenPanel() : themes->ClosePanel();
    RotateArrow();
}

void ThemeDrawerOverlay::RotateArrow() {
    drawerArrow.SetFlip({0, m_isOpen ? 180.0f : 0.0f});
}

void ThemeDrawerOverlay::OnClickSweepstakesLobby() {
    MainLobbyOverlay::Instance()->OnClickSweepstakesLobby();
}

void ThemeDrawerOverlay::OnClickTournamentLobby() {
    MainLobbyOverlay::Instance()->OnClickTournamentLobby();
}
