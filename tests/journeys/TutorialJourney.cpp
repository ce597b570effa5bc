/*
 * Walks a new player through the tutorials of the lobby, the slots, the tournaments and the
 * sweepstakes. Each test advances the host's box screen by screen and checks the text, which
 * controls are lifted above the rest and which are let down again. Finished parts are recorded as
 * preference flags, and the tests read these to see exactly when a part counts as done. The
 * welcome comes before every other tutorial, so most tests finish it first. The last test runs the
 * app twice as a separate process to show that the flags outlive a restart.
 */
#include "engine/world/Camera.h"
#include "lobby/machines/ThemeButton.h"
#include "lobby/main/MainLobbyOverlay.h"
#include "lobby/topbar/TopBarHUD.h"
#include "lobby/topbar/rewards/ToastNotification.h"
#include "meta/daily/FreeSpinOverlay.h"
#include "platform/Preferences.h"
#include "sandbox/Sandbox.h"
#include "shell/startup/GameLoader.h"
#include "shell/support/Profile.h"
#include "slots/engine/SlotsGameController.h"
#include "slots/engine/reels/SlotsWheel.h"
#include "slots/engine/reels/SlotsWheelSpin.h"
#include "slots/view/cells/SlotsCell.h"
#include "slots/view/hud/SlotsHUD.h"
#include "tests/support/AppTest.h"
#include "tests/support/Layout.h"
#include "tests/support/PilotProcess.h"
#include "tournaments/TournamentLobby.h"
#include "tutorials/MainLobbyTutorialOverlay.h"
#include "tutorials/SlotsTutorialOverlay.h"
#include "tutorials/host/TutorialDialogDisplay.h"

namespace {

class TutorialJourney : public AppTest {
protected:
    // A new player has no tutorial behind them, which every test here depends on.
    TutorialJourney() : AppTest({.player = "new"}) {}

    /// Taps the host's box once it has settled, and lets the next screen settle.
    void Next() {
        Settle();
        pilot.Tap("TutorialDialogDisplay.dialogButton");
        Settle();
    }
    // The single frame lets a tap just made start its animation; without it the box could pass as
    // settled before it had moved. With no box left the condition holds too, so this also returns
    // after the last screen.
    void Settle() {
        pilot.Frames(1);
        pilot.Until("the host's box has settled", [] {
            const auto boxes = GameLoader::Instance()->GetNode().GetComponentsInChildren<TutorialDialogDisplay>();
            return std::ranges::none_of(boxes, [](const auto& box) { return box->IsAnimating(); });
        });
    }
    /// Through the welcome, with the loading held for a link.
    void LaunchWithALink() {
        pilot.Launch();
        pilot.Until("LoadingOverlay");
        pilot.Link("brivanacasino://?action=opensettings");
        pilot.Until("MainLobbyTutorialOverlay");
    }
    // The welcome has three screens, and this expects to start on the first of them.
    void FinishTheWelcome() {
        for (int screen = 0; screen < 3; ++screen)
            Next();
        pilot.UntilGone("MainLobbyTutorialOverlay");
    }
    static bool IsDone(const char* flag) { return Preferences::GetInt(flag) == 1; }
};

TEST_F(TutorialJourney, TheWelcomeLiftsTheFirstFourCardsAndThenLetsAHeldLinkRun) {
    LaunchWithALink();
    EXPECT_TRUE(pilot.Sees("I'm your host, Ivra."));
    Next();
    EXPECT_TRUE(pilot.Sees("for chances to win up to $10,000!"));
    // Reads the overlay's list at each call, so it also holds after the list has been rebuilt.
    // Cards are compared by their place among their siblings.
    const auto lifted = [] {
        std::vector<int> places;
        for (const Node& card : MainLobbyOverlay::Instance()->tutorialItemsToHighlight)
            if (card.IsLifted()) places.push_back(card.SiblingIndex());
        return places;
    };
    // A sorted copy, since "the first four" means places on screen and not the order of the list.
    // More than four are required, or nothing could show that later cards stay down.
    std::vector<Node> cards = MainLobbyOverlay::Instance()->tutorialItemsToHighlight;
    std::ranges::sort(cards, {}, &Node::SiblingIndex);
    ASSERT_GT(cards.size(), 4u);
    // Of the first four, those that the window shows whole: one cut off at its edge stays down.
    const Rect window{Camera::ViewportToWorld({0, 0}), Camera::ViewportToWorld({1, 1})};
    std::vector<int> shown;
    for (const Node& card : cards | std::views::take(4))
        if (Encloses(window, card.WorldBounds())) shown.push_back(card.SiblingIndex());
    ASSERT_FALSE(shown.empty());
    // The two lists may be in different orders, one following the overlay's list and the other the
    // places on screen.
    EXPECT_THAT(lifted(), testing::UnorderedElementsAreArray(shown));
    const size_t games = cards.size();

    // A rebuilt list lifts all its games, and all of them drop.
    MainLobbyOverlay::Instance()->StartRoutine(MainLobbyOverlay::Instance()->UpdateWhatsHot());
    pilot.Wait(1);
    EXPECT_EQ(lifted().size(), games);
    Next();
    EXPECT_THAT(lifted(), testing::IsEmpty());
    // Two of the three screens are done and the link is still held; the next tap ends the welcome
    // and releases it.
    EXPECT_FALSE(pilot.Sees("SettingsOverlay"));
    Next();
    pilot.Until("SettingsOverlay");
    EXPECT_TRUE(IsDone("mainlobby_tutorial"));
}

TEST_F(TutorialJourney, OnADayWithTheWheelItSpinsOverTheWelcomeAndTheLinkRunsWhenItCloses) {
    // Staged before the launch, so the wheel is already due while the app loads.
    pilot.Stage(R"({"sandbox": {"dailyWheel": {"due": true}}})");
    LaunchWithALink();
    pilot.Until("DAILY BONUS");
    EXPECT_TRUE(pilot.Sees("MainLobbyTutorialOverlay"));
    // The claim button belongs to the end of the spin, so the test waits for the collect panel
    // before tapping it.
    pilot.Until("the wheel has stopped",
                [] { return FreeSpinOverlay::Exist()->GetNode().Get<Node>("m_collectPanel").ActiveSelf(); });
    pilot.Tap("FreeSpinOverlay.m_claimBtn");
    pilot.Until("CONTINUE");
    pilot.Tap("CONTINUE");
    pilot.Until("SettingsOverlay");
    // The link has run while the welcome was still on its first screen, so all three screens
    // remain to be tapped.
    FinishTheWelcome();
    EXPECT_TRUE(IsDone("mainlobby_tutorial"));
}

} // namespace

namespace {

TEST_F(TutorialJourney, TheSlotsTabLeadsIntoSushiRollExplainsItAndThenItSpins) {
    pilot.LaunchAndLoad();
    FinishTheWelcome();
    pilot.Tap("SLOTS");
    pilot.Until("SlotsTutorialOverlay");
    Settle();
    EXPECT_TRUE(pilot.Sees("let's play Sushi Roll."));
    const Node machine = MainLobbyOverlay::Instance()->GetThemeButton(Theme::SushiRoll.Value())->GetNode();
    EXPECT_TRUE(machine.IsLifted());
    // A tap on the host's box must be refused here, so the player can go on only through the
    // lifted machine.
    EXPECT_FALSE(pilot.TryTap("TutorialDialogDisplay.dialogButton")) << "Only the machine moves on.";
    EXPECT_FALSE(IsDone("slots_tutorial_p1"));

    pilot.Tap("Sushi Roll");
    // The flag is set by the tap on the machine itself, before the game has opened.
    EXPECT_TRUE(IsDone("slots_tutorial_p1"));
    pilot.Until("Before we begin");
    EXPECT_EQ(Profile::CurrentTheme, Theme::SushiRoll);
    // Can be called only once the game is open, as it goes through the running game's reels.
    const auto cell = [](int reel) {
        return SlotsGameController::Instance()->Reel(reel)->ReelWheel()->OpeningMiddleCell();
    };
    // The next two screens point at these cells, so the opening reels must show a Minor on reel 3
    // and a Bonus on reel 4.
    EXPECT_EQ(cell(3)->Symbol(), SlotSymbol::Minor);
    EXPECT_EQ(cell(4)->Symbol(), SlotSymbol::Bonus);
    const auto hud = SlotsHUD::Instance();
    // Row by row these belong to the texts below: the screen that names the Piggy Bank lifts the
    // piggy bank, and the last one lifts the spin button together with the bet.
    const std::vector<Node> lifted[] = {
        {cell(3)->GetNode()}, {cell(4)->GetNode()}, {hud->piggyBank}, {hud->m_spinButton, hud->m_betParent}};
    const char* texts[] = {"Instant Win symbols", "3 Bonus symbols", "Piggy Bank", "tap SPIN to play"};
    for (int screen = 0; screen < 4; ++screen) {
        Next();
        EXPECT_TRUE(pilot.Sees(texts[screen])) << texts[screen];
        for (const Node& node : lifted[screen])
            EXPECT_TRUE(node.IsLifted()) << texts[screen];
        // The first screen has none before it; from the second on, what the previous screen lifted
        // must be down again.
        if (screen > 0)
            for (const Node& node : lifted[screen - 1])
                EXPECT_FALSE(node.IsLifted()) << texts[screen];
    }
    Next();
    pilot.UntilGone("SlotsTutorialOverlay");
    EXPECT_TRUE(IsDone("slots_tutorial_p2"));
    // The tutorial leaves the player with a starting bet of 3.
    EXPECT_EQ(Profile::GetStartingBet(), 3);

    // Counted first, so the wait below is met by exactly one new spin and not by an earlier call.
    const size_t spins = pilot.Backend().Sent("POST slots/").size();
    pilot.Tap("SPIN");
    pilot.Until("a spin", [&] { return pilot.Backend().Sent("POST slots/").size() == spins + 1; });
}

} // namespace

namespace {

TEST_F(TutorialJourney, BothPartsOfTheTournamentTutorialLiftThePanelsOwnControls) {
    pilot.LaunchAndLoad();
    FinishTheWelcome();
    pilot.Tap("TOURNAMENTS");
    pilot.Until("TournamentTutorialOverlay");
    Settle();
    EXPECT_TRUE(pilot.Sees("Top our Slot Tournaments leaderboards"));
    Next();
    EXPECT_TRUE(pilot.Sees("Entering is easy!"));
    Next();
    // A second tap while it fades away runs no further screen, which would lift the coin counter for good.
    EXPECT_TRUE(pilot.TryTap("TutorialDialogDisplay.dialogButton"));
    EXPECT_FALSE(TopBarHUD::Instance()->coinContainerObject.IsLifted());
    pilot.UntilGone("TournamentTutorialOverlay");
    EXPECT_TRUE(IsDone("tournament_tutorial_p1"));
    // The second part belongs to the round, so its flag must stay unset until a tournament has
    // been entered.
    EXPECT_FALSE(IsDone("tournament_tutorial_p2"));

    pilot.Until("the cards",
                [] { return TournamentLobby::Exist() && !TournamentLobby::Exist()->activeTournaments.empty(); });
    pilot.Tap("TournamentItem.joinButton");
    pilot.Until("Choose a bet amount below");
    Settle();
    const auto hud = SlotsHUD::Instance();
    const Node counter = TopBarHUD::Instance()->coinContainerObject;
    // The same three controls are checked again after the next tap, when they must all be down and
    // the leaderboard up instead.
    for (const Node& node : {counter, Node(hud->m_spinButton), hud->m_betParent})
        EXPECT_TRUE(node.IsLifted());
    Next();
    EXPECT_TRUE(pilot.Sees("The leaderboard is available here."));
    for (const Node& node : {counter, Node(hud->m_spinButton), hud->m_betParent})
        EXPECT_FALSE(node.IsLifted());
    EXPECT_TRUE(hud->Tournament_HUD().IsLifted());
    Next();
    EXPECT_TRUE(pilot.Sees("Players with the highest scores win prizes"));
    Next();
    pilot.UntilGone("TournamentTutorialOverlay");
    // Nothing may stay lifted once the overlay is gone, neither the leaderboard nor the counter
    // from the first screen.
    EXPECT_FALSE(hud->Tournament_HUD().IsLifted());
    EXPECT_FALSE(counter.IsLifted());
    EXPECT_TRUE(IsDone("tournament_tutorial_p2"));

    const size_t spins = pilot.Backend().Sent("POST slots/").size();
    pilot.Tap("SPIN");
    pilot.Until("a spin", [&] { return pilot.Backend().Sent("POST slots/").size() == spins + 1; });
}

} // namespace

namespace {

TEST_F(TutorialJourney, TheSweepstakesTutorialHoldsItsToastUntilItsLastScreen) {
    pilot.LaunchAndLoad();
    FinishTheWelcome();
    pilot.Tap("PRIZES");
    pilot.Until("SweepstakesTutorialOverlay");
    Settle();
    EXPECT_TRUE(pilot.Sees("You can win cash 1 of 3 ways"));
    for (const char* text : {"Top the leaderboards", "find Instant Win symbols", "Cash Giveaways"}) {
        Next();
        EXPECT_TRUE(pilot.Sees(text)) << text;
    }
    // The node is kept so that its lifting can be checked both during the tutorial and after it.
    const Node toast = TopBarHUD::Instance()->m_toast->GetNode();
    pilot.Until("PLAY TO EARN");
    // Five seconds give the toast time to leave on its own, which it must not do before the last
    // screen is tapped.
    pilot.Wait(5);
    EXPECT_TRUE(pilot.Sees("SWEEPS ENTRIES")) << "The toast stays while the tutorial talks about it.";
    EXPECT_TRUE(toast.IsLifted());
    Next();
    pilot.UntilGone("SweepstakesTutorialOverlay");
    EXPECT_FALSE(toast.IsLifted());
    // Once the tutorial lets go of it, the toast goes away without a tap.
    pilot.UntilGone("SWEEPS ENTRIES");
    EXPECT_TRUE(IsDone("sweepstakes_tutorial"));
}

} // namespace

namespace {

TEST(TutorialRestartJourney, NeitherTournamentPartNorTheWelcomeComesBackAfterARestart) {
    const PilotProcess app("--player new");
    // A script cannot ask whether the box is still moving, so a fixed half second takes the place
    // of that check before each tap.
    const std::string next = "wait 0.5\ntap TutorialDialogDisplay.dialogButton\n";
    std::string first = "until MainLobbyTutorialOverlay\ngone LoadingOverlay\n";
    for (int screen = 0; screen < 3; ++screen)
        first += next;
    // The taps match the screens: three for the welcome, two for the first tournament part in the
    // lobby and three for the second in the round.
    first += "gone MainLobbyTutorialOverlay\ntap TOURNAMENTS\nuntil TournamentTutorialOverlay\n" + next + next;
    first += "gone TournamentTutorialOverlay\nwait 1\ntap TournamentItem.joinButton\nuntil Choose a bet amount\n";
    first += next + next + next + "gone TournamentTutorialOverlay\nprefs\n";
    // Without this flag the second run would prove nothing, as the tutorial would not have been
    // finished.
    EXPECT_THAT(app.Run(first), testing::HasSubstr("tournament_tutorial_p2 1"));

    // Lists the open screens in the main lobby, in the tournament lobby and in the round, each
    // after a wait that gives a late tutorial time to appear. The common ending "TutorialOverlay"
    // covers the welcome and both tournament parts at once.
    const std::string second =
        app.Run("until MainLobbyOverlay\ngone LoadingOverlay\nwait 2\nscreens\ntap TOURNAMENTS\nwait 2\nscreens\n"
                "tap TournamentItem.joinButton\nuntil TournamentHUD\nwait 3\nscreens\n");
    EXPECT_THAT(second, testing::Not(testing::HasSubstr("TutorialOverlay")));
}

} // namespace
