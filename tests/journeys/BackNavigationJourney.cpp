/*
 * Takes the player back out of machines, prizes, menus and tournaments, and checks which mode the
 * profile ends in and which screens stay up. The way back is the top bar's button, the back key,
 * the menu or a direct call to ReturnToLobby. Tests that start in a machine go through
 * EnterMachine, which loads the game before it plays; the last test only loads, and sets its mode
 * by hand.
 */
#include "lobby/topbar/TopBarHUD.h"
#include "tests/lobby/main/LobbyTest.h"

class BackNavigationJourney : public LobbyTest {
protected:
    void EnterMachine() {
        Load();
        Play(Theme::SushiRoll);
    }
};

TEST_F(BackNavigationJourney, ThePrizesOpenOverAMachineAndGiveItBack) {
    EnterMachine();
    pilot.Tap("TopBarHUD.dailyEntriesContainerObject");
    pilot.Until("SweepstakesLobby");
    EXPECT_TRUE(pilot.Sees("BGOverlay"));

    pilot.Tap("TopBarHUD.m_backButton");
    pilot.UntilGone("SweepstakesLobby");
    EXPECT_EQ(Profile::GetGameMode(), GameMode::Slots);
    EXPECT_TRUE(pilot.Sees("SlotsHUD"));
    EXPECT_FALSE(pilot.Sees("BGOverlay"));
}

TEST_F(BackNavigationJourney, TheBackKeyClosesTheMenuThenWaitsForTheSpinThenLeaves) {
    EnterMachine();
    pilot.Tap("TopBarHUD.menuButton");
    EXPECT_TRUE(pilot.Sees("BackMenu"));
    // With the buttons off, as in mid-spin, the first press closes the menu and the second has
    // nothing it may leave, so both end in Slots.
    TopBarHUD::Instance()->EnableButtons(false);
    for (int press = 0; press < 2; ++press) {
        pilot.Back();
        pilot.Frames(2);
        EXPECT_FALSE(pilot.Sees("BackMenu"));
        EXPECT_EQ(Profile::GetGameMode(), GameMode::Slots);
    }

    TopBarHUD::Instance()->EnableButtons(true);
    // The third press finds no step further back, so Standby is expected twice.
    for (const GameMode mode : {GameMode::SlotsMenu, GameMode::Standby, GameMode::Standby}) {
        pilot.Back();
        pilot.Wait(1.5);
        EXPECT_EQ(Profile::GetGameMode(), mode);
    }
}

TEST_F(BackNavigationJourney, AMachineLeftInMidSpinLeavesALiveHeader) {
    EnterMachine();
    TopBarHUD::HasNavigatedFromWhatsHot = true;
    // The buttons are still off when the machine is left, so the shop opens below only if the
    // return turns them on again.
    TopBarHUD::Instance()->EnableButtons(false);
    TopBarHUD::Instance()->ReturnToLobby(true, true, "inactivity");
    pilot.UntilGone("LoadingOverlay");
    pilot.Tap("TopBarHUD.shopButton");
    pilot.Until("ShopOverlay");
}

TEST_F(BackNavigationJourney, TheMenuLeavesATournamentAsOne) {
    EnterMachine();
    const Node coins = TopBarHUD::Instance()->coinContainerObject;
    Profile::SetOnTournament(1);
    coins.Set("showsCredits", true);

    pilot.Tap("TopBarHUD.menuButton");
    pilot.Tap("MAIN LOBBY");
    EXPECT_EQ(Profile::GetGameMode(), GameMode::Standby);
    EXPECT_EQ(Profile::GetOnTournament(), 0);
    EXPECT_FALSE(coins.Get<bool>("showsCredits"));
}

TEST_F(BackNavigationJourney, TheWayHomeEndsEvenFromAModeWithNoStepBack) {
    Load();
    Profile::SetGameMode(GameMode::Keno);
    TopBarHUD::Instance()->ReturnToLobby(false, true);
    EXPECT_EQ(Profile::GetGameMode(), GameMode::Standby);

    // With What's Hot switched off, the same call ends at SlotsMenu.
    Set(R"({"ShouldDisplayWhatsHot": false})");
    TopBarHUD::Instance()->ReturnToLobby(false, true);
    EXPECT_EQ(Profile::GetGameMode(), GameMode::SlotsMenu);
}
