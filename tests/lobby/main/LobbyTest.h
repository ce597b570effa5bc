/*
 * Takes a test from an app not yet launched to the lobby and on into a running slot machine, by
 * taps and waits through pilot. Load comes first, since the other steps tap or read a lobby that
 * has to be on screen. Play then runs the whole path: slots tab, machine selection, first bet
 * button, and the wait until the machine is up.
 */
#pragma once

#include "lobby/machines/ThemeButton.h"
#include "lobby/main/MainLobbyOverlay.h"
#include "sandbox/Sandbox.h"
#include "shell/assets/SpriteStorage.h"
#include "shell/support/Profile.h"
#include "tests/support/AppTest.h"

/// The app, not yet launched, with ways to get about the lobby.
class LobbyTest : public AppTest {
protected:
    void Set(const char* settings) { pilot.Stage({{"marketing", {{"settings", Json::parse(settings)}}}}); }
    void StageBackend(const char* orders) { pilot.Stage({{"sandbox", Json::parse(orders)}}); }

    /// Until links are let through and the lobby's content has arrived.
    void Load() {
        pilot.LaunchAndLoad();
        pilot.Wait(0.5);
    }

    static Node Part(const char* field) { return MainLobbyOverlay::Exist()->GetNode().Get<Node>(field); }
    static Weak<ThemeButton> ButtonOf(Theme theme) { return MainLobbyOverlay::Exist()->GetThemeButton(theme.Value()); }

    /// From the slots tab.
    void OpenSelection(Theme theme) {
        // A theme that is not cached takes two taps: the first starts the download, and the second
        // opens the selection once the sprites are there. A cached theme gets the second tap
        // alone.
        if (!SpriteStorage::IsCached(theme.Chapter())) {
            pilot.Tap(theme.DisplayName());
            pilot.Until("the download", [theme] { return SpriteStorage::IsCached(theme.Chapter()); });
        }
        pilot.Tap(theme.DisplayName());
        pilot.Until("MachineSelectionOverlay");
    }

    void UntilPlaying(Theme theme) {
        // Mode and theme can be set while the lobby or the loading screen still covers the
        // machine, so both overlays must be gone too.
        pilot.Until("the machine",
                    [theme] { return Profile::GetGameMode() == GameMode::Slots && Profile::CurrentTheme == theme; });
        pilot.UntilGone("MainLobbyOverlay");
        pilot.UntilGone("LoadingOverlay");
    }

    void Play(Theme theme) {
        pilot.Tap("MainLobbyOverlay.slotsButton");
        OpenSelection(theme);
        pilot.Tap("MachineSelectionOverlay.m_catbutton[0]");
        UntilPlaying(theme);
    }
};
