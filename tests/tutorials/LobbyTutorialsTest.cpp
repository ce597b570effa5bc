/*
 * Plays the welcome, tournament and bingo tutorials through the pilot and checks their words,
 * their done flags, their events and where the host stands. Which tutorial opens hangs on flags
 * kept in Preferences, so tests set or delete those flags to choose the part they need. The first
 * fixture starts as a new player. The second runs the bingo tutorial at several window widths and
 * compares the bounds of the host's parts with what she must not cover.
 */
#include "bingo/lobby/BingoItem.h"
#include "bingo/lobby/BingoLobby.h"
#include "bingo/round/BingoController.h"
#include "bingo/round/BingoHUD.h"
#include "bingo/round/balls/BingoBallController.h"
#include "bingo/round/cards/BingoCard.h"
#include "bingo/round/panels/BingoPrizeController.h"
#include "lobby/main/MainLobbyOverlay.h"
#include "lobby/topbar/TopBarHUD.h"
#include "platform/Preferences.h"
#include "slots/view/hud/SlotsHUD.h"
#include "tests/support/AppTest.h"
#include "tests/support/Layout.h"
#include "tools/pilot/BingoPlay.h"
#include "tournaments/TournamentLobby.h"
#include "tutorials/BingoTutorialOverlay.h"
#include "tutorials/MainLobbyTutorialOverlay.h"
#include "tutorials/TournamentTutorialOverlay.h"

namespace {

class LobbyTutorialsTest : public AppTest {
protected:
    LobbyTutorialsTest() : AppTest({.player = "new"}) {}

    void Next() {
        pilot.Wait(0.5);
        pilot.Tap("TutorialDialogDisplay.dialogButton");
    }
    // Matches the name anywhere in a line, and counts a line once however often the name occurs in
    // it.
    ptrdiff_t Count(const std::string& event) const {
        return std::ranges::count_if(pilot.Events(),
                                     [&](const std::string& line) { return line.find(event) != std::string::npos; });
    }
};

TEST_F(LobbyTutorialsTest, TheWelcomeSpeaksOfCashOnlyWhenCashIsShownAndTakesRemoteWordsForEither) {
    struct Case {
        bool cash;
        const char* remoteKey;
        std::vector<std::string> texts;
    };
    const auto& bingo = MainLobbyTutorialOverlay::Default_Screen_Texts_BingoTournaments;
    // Each case replaces one text remotely and expects the others from the defaults. Without cash,
    // the remote key ends in "cashless", the second text comes from the cashless set, and the
    // third is the same as with cash.
    const Case cases[] = {
        {true, "MainLobbyFTUEScreenText_2_text", {bingo[0], bingo[1], "Remote"}},
        {false,
         "MainLobbyFTUEScreenText_0_cashless",
         {"Remote", MainLobbyTutorialOverlay::Default_Screen_Texts_Cashless[1], bingo[2]}},
    };
    pilot.LaunchAndLoad();
    // The welcome that opened at launch is put away first, so that each case opens it anew under
    // its own settings.
    MainLobbyTutorialOverlay::Instance()->SkipTutorial();
    pilot.Wait(1);
    for (const Case& c : cases) {
        // The settings must be staged before Open, since the texts are compared straight after it
        // with no wait between.
        pilot.Stage({{"marketing", {{"settings", {{"ShouldDisplayCash", c.cash}, {c.remoteKey, "Remote"}}}}}});
        MainLobbyTutorialOverlay::Instance()->Open();
        EXPECT_EQ(MainLobbyTutorialOverlay::Instance()->screenTexts, c.texts) << c.cash;
        MainLobbyTutorialOverlay::Instance()->EndTutorial();
        pilot.Wait(1);
    }
}

TEST_F(LobbyTutorialsTest, ASkippedWelcomeIsDoneWithoutAnEndAndNeverComesBack) {
    pilot.LaunchAndLoad();
    ASSERT_TRUE(MainLobbyTutorialOverlay::IsShown());
    MainLobbyTutorialOverlay::Instance()->SkipTutorial();
    pilot.UntilGone("MainLobbyTutorialOverlay");
    EXPECT_TRUE(MainLobbyTutorialOverlay::HasCompletedTutorial());
    // Skipping sets the done flag without recording an end, so the events still tell a skipped
    // welcome from a finished one.
    EXPECT_EQ(Count("mainlobby.end_tutorial"), 0);
    MainLobbyOverlay::Instance()->OpenTab("hot", "");
    pilot.Wait(1);
    EXPECT_FALSE(MainLobbyTutorialOverlay::Exist());
}

TEST_F(LobbyTutorialsTest, BackInTheLobbyTheTournamentScreensPassOverTheMachineThatIsGone) {
    // With the welcome and the first part marked as done, only the tournament tutorial's second
    // part is left to open, at the machine.
    Preferences::SetInt("mainlobby_tutorial", 1);
    Preferences::SetInt("tournament_tutorial_p1", 1);
    pilot.LaunchAndLoad();
    pilot.Tap("TOURNAMENTS");
    pilot.Until("the cards",
                [] { return TournamentLobby::Exist() && !TournamentLobby::Exist()->activeTournaments.empty(); });
    EXPECT_FALSE(TournamentTutorialOverlay::Exist()) << "Its first part is done.";
    pilot.Tap("TournamentItem.joinButton");
    pilot.Until("Choose a bet amount below");
    EXPECT_EQ(Count("tournament.start_tutorial"), 0);
    // Leaves the machine while the tutorial is still open, so its remaining screens have to run
    // with the slots HUD gone.
    TopBarHUD::Instance()->ReturnToLobby(false, true);
    pilot.UntilGone("SlotsHUD");
    for (int screen = 0; screen < 3; ++screen)
        Next();
    pilot.UntilGone("TournamentTutorialOverlay");
    // Passing over those screens must not leave the coin container lifted in the lobby.
    EXPECT_FALSE(TopBarHUD::Instance()->coinContainerObject.IsLifted());
    EXPECT_TRUE(TournamentTutorialOverlay::HasCompletedPartTwo());
}

/// At 4:3, 16:9 and 21:9.
class BingoTutorialShapesTest : public AppTest, public testing::WithParamInterface<int> {
protected:
    BingoTutorialShapesTest() : AppTest({.width = GetParam(), .height = 1080}) {}

    void TapThrough(int screens) {
        for (int screen = 0; screen < screens; ++screen) {
            pilot.Wait(0.5);
            pilot.Tap("TutorialDialogDisplay.dialogButton");
        }
    }
};

TEST_P(BingoTutorialShapesTest, TheBingoDemonstrationSpeaksBesideTheCardAndLeavesTheHopperAndThePrizeInView) {
    pilot.LaunchAndLoad();
    // Only the second part's flag is cleared, as the demonstration inside the round is what this
    // test needs.
    Preferences::DeleteKey("bingo_tutorial_p2");
    BingoPlay::Join(pilot, 1);
    pilot.Until("Let's play Bingo!");
    const auto game = BingoHUD::Exist()->controller;
    // The nodes are fetched once, but their bounds are read again on every screen, so a node that
    // moves is still compared where it stands.
    const std::pair<const char*, Node> shown[] = {
        {"card", game->m_card.at(0)->holder},
        {"hopper", game->m_ballController->GetNode()},
        {"prize title", game->m_prizeController->GetNode().Get<Node>("prizeTitle")},
    };
    // The hopper, the card and the moneyball.
    for (const int screen : {8, 9, 10}) {
        // Taps until the wanted screen is reached instead of a fixed number of times, so the test
        // need not know which screen the round opens on.
        while (BingoTutorialOverlay::Instance()->currentScreen < screen) {
            pilot.Wait(0.5);
            pilot.Tap("TutorialDialogDisplay.dialogButton");
        }
        pilot.Wait(1);
        for (const Rect& part : HostParts(BingoTutorialOverlay::Instance()->GetNode().Get<Node>("dialogDisplay")))
            for (const auto& [name, node] : shown)
                EXPECT_FALSE(Overlap(part, node.WorldBounds())) << "screen " << screen << " covers the " << name;
    }
}

TEST_P(BingoTutorialShapesTest, TheBingoLobbyAsksForPlayNowBesideItsTile) {
    pilot.LaunchAndLoad();
    // Both flags go, so that the tutorial starts from its first part in the lobby.
    Preferences::DeleteKey("bingo_tutorial_p1");
    Preferences::DeleteKey("bingo_tutorial_p2");
    pilot.Link("brivanacasino://?action=openbingo");
    pilot.Until("BingoTutorialOverlay");
    // Four taps lead from the opening screen to the one that asks for PLAY NOW.
    TapThrough(4);
    pilot.Until("Tap on PLAY NOW to join!");
    pilot.Wait(1);
    const Rect tile = BingoLobby::Exist()->bingoItems.at(0)->GetNode().WorldBounds();
    for (const Rect& part : HostParts(BingoTutorialOverlay::Instance()->GetNode().Get<Node>("dialogDisplay")))
        EXPECT_FALSE(Overlap(part, tile));
}

// Over the fixed height of 1080, these widths give 4:3, 16:9 and 21:9; 2520 / 1080 is about 2.33.
INSTANTIATE_TEST_SUITE_P(Shapes, BingoTutorialShapesTest, testing::Values(1440, 1920, 2520));

} // namespace
