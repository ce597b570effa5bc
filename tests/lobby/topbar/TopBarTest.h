/*
 * Launches the app and reads the top bar's labels and visibility by field name, so that a test
 * built on this fixture starts with the bar and the player's data at hand.
 */
#pragma once

#include "lobby/topbar/TopBarHUD.h"
#include "player/PlayerDataManager.h"
#include "shell/support/Profile.h"
#include "tests/support/AppTest.h"

/// The loaded app in the lobby, with ways to read the top bar.
class TopBarTest : public AppTest {
protected:
    void SetUp() override { Load(); }

    // Both weak pointers are fetched after the launch, so a test that launches again through here
    // gets them renewed.
    void Load() {
        pilot.LaunchAndLoad();
        bar = TopBarHUD::Instance();
        player = PlayerDataManager::Instance();
    }

    // Changing the profile is followed by an explicit update of the bar.
    void EnterMode(GameMode mode) const {
        Profile::SetGameMode(mode);
        bar->UpdateMode();
    }

    Node Part(const char* field) const { return bar->GetNode().Get<Node>(field); }
    std::string TextOf(const char* field) const { return Label(Part(field)).Text(); }
    bool Shows(const char* field) const { return Part(field).ActiveInHierarchy(); }

    Weak<TopBarHUD> bar;
    Weak<PlayerDataManager> player;
};
