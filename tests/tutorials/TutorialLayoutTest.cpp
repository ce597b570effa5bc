/*
 * Walks each tutorial tour screen by screen, in several window shapes, and checks that what a
 * screen points at lies whole inside the window and clear of the host. A Step holds functions that
 * find the dialog display, the current screen, the nodes shown and the way on; a Tour strings
 * steps together with the tap that leads to the first. TutorialLayoutTest pairs each tour with
 * each shape, waits in Reach for a step to settle, measures it and moves on. SweepstakesToastTest
 * checks separately that the tutorial's toast leaves the lobby's title and tabs uncovered.
 */
#include "core/Format.h"
#include "engine/world/Camera.h"
#include "lobby/machines/ThemeButton.h"
#include "lobby/main/MainLobbyOverlay.h"
#include "lobby/topbar/TopBarHUD.h"
#include "lobby/topbar/rewards/ToastNotification.h"
#include "meta/home/DesignHomeManager.h"
#include "meta/home/DesignHomeOverlay.h"
#include "meta/home/widgets/DesignHomeDecorateFooter.h"
#include "meta/home/widgets/DesignHomeDecorateItem.h"
#include "meta/home/widgets/DesignHomeFurniture.h"
#include "platform/Preferences.h"
#include "prizes/sweepstakes/SweepstakesItem.h"
#include "prizes/sweepstakes/SweepstakesLobby.h"
#include "slots/engine/SlotsGameController.h"
#include "slots/engine/reels/SlotsWheel.h"
#include "slots/engine/reels/SlotsWheelSpin.h"
#include "slots/view/cells/SlotsCell.h"
#include "slots/view/hud/SlotsHUD.h"
#include "tests/support/AppTest.h"
#include "tests/support/Layout.h"
#include "tournaments/TournamentLobby.h"
#include "tournaments/cards/TournamentItem.h"
#include "tutorials/DesignHomeTutorialOverlay.h"
#include "tutorials/MainLobbyTutorialOverlay.h"
#include "tutorials/PostGameTutorialOverlay.h"
#include "tutorials/SlotsTutorialOverlay.h"
#include "tutorials/SweepstakesTutorialOverlay.h"
#include "tutorials/TournamentTutorialOverlay.h"
#include "tutorials/host/TutorialDialogDisplay.h"

#include <ranges>

namespace {

using Nodes = std::vector<Node>;

// The visible area in world coordinates, read from the camera anew at each call and widened by
// 0.01 on each side.
Rect Window() {
    // A node that ends on the window's edge is inside it.
    constexpr Vector2 slack{0.01f, 0.01f};
    return {Camera::ViewportToWorld({0, 0}) - slack, Camera::ViewportToWorld({1, 1}) + slack};
}

/// Those of a list that the window shows whole: the ones that a step about the list points at.
template <class Item>
Nodes InView(const std::vector<Weak<Item>>& items) {
    Nodes shown;
    // The items are held weakly, so one that has gone is skipped, as is one that is inactive or
    // cut by the window's edge. The result may be empty, which is left for the test to report.
    for (const auto& item : items)
        if (item && item->GetNode().ActiveInHierarchy() && Encloses(Window(), item->GetNode().WorldBounds()))
            shown.push_back(item->GetNode());
    return shown;
}

// Gives an empty node when the tutorial does not exist, so it can be polled before the overlay
// opens.
template <class Tutorial>
Node DisplayOf() {
    const auto tutorial = Tutorial::Exist();
    return tutorial ? tutorial->GetNode().template Get<Node>("dialogDisplay") : Node();
}

// Gives -2 when the tutorial is absent or not running. The steps count from 0, so this matches
// none of them and Reach keeps waiting.
template <class Tutorial>
int ScreenOf() {
    const auto tutorial = Tutorial::Exist();
    return tutorial && tutorial->isOnTutorial ? tutorial->currentScreen : -2;
}

void TapTheBox(Pilot& pilot) {
    pilot.Tap("TutorialDialogDisplay.dialogButton");
}

/// One screen of a tutorial: what it lifts, what its words point at and what it asks to be tapped, and how the player
/// moves on from it.
struct Step {
    const char* tutorial;
    int screen;
    // These are functions and not nodes, because the tours are built before the app launches, when
    // there is no overlay or lobby to ask.
    Node (*display)();
    int (*current)();
    Nodes (*shows)();
    void (*next)(Pilot&) = TapTheBox;
};

// Fills in both lookups from the one type, so a step's display and its screen number come from the
// same tutorial.
template <class Tutorial>
Step StepOf(const char* name, int screen, Nodes (*shows)(), void (*next)(Pilot&) = TapTheBox) {
    return {name, screen, DisplayOf<Tutorial>, ScreenOf<Tutorial>, shows, next};
}

// Stands for a screen that points at nothing. The test compares against this very function, so a
// step that should show something but finds an empty list still fails.
Nodes Nothing() {
    return {};
}

// The lobby.

Nodes LiftedCards() {
    // Asks which cards are lifted at this moment, so the answer holds only while the screen that
    // lifts them is up.
    Nodes lifted;
    std::ranges::copy_if(MainLobbyOverlay::Instance()->tutorialItemsToHighlight, std::back_inserter(lifted),
                         &Node::IsLifted);
    return lifted;
}

// The slots.

Nodes SushiRollButton() {
    return {MainLobbyOverlay::Instance()->GetThemeButton(Theme::SushiRoll.Value())->GetNode()};
}

// Reads the middle cell of the wheel's opening position, so it fits only reels that have not been
// spun. No step of the slots tour spins them.
Nodes Cell(int reel) {
    return {SlotsGameController::Instance()->Reel(reel)->ReelWheel()->OpeningMiddleCell()->GetNode()};
}

Nodes InstantWinCell() {
    return Cell(3);
}

Nodes BonusCell() {
    return Cell(4);
}

Nodes PiggyBank() {
    return {SlotsHUD::Instance()->piggyBank};
}

Nodes BetAndSpin() {
    return {SlotsHUD::Instance()->m_spinButton, SlotsHUD::Instance()->m_betParent};
}

void TapSushiRoll(Pilot& pilot) {
    pilot.Tap("Sushi Roll");
}

// The tournaments.

Nodes TournamentCards() {
    return InView(TournamentLobby::Instance()->activeTournaments);
}

Nodes TournamentCardsAndTheirEntries() {
    Nodes shown = TournamentCards();
    // Loops over a second list, since appending to the one being walked could move its storage and
    // break the loop.
    for (const Node& card : TournamentCards())
        shown.push_back(card.Get<Node>("joinButton"));
    return shown;
}

// The box ends the lobby's part of the tutorial, and the join button is tapped only once the
// overlay is gone and out of the way. The tour's next step then waits for screen 3.
void EnterATournament(Pilot& pilot) {
    TapTheBox(pilot);
    pilot.UntilGone("TournamentTutorialOverlay");
    pilot.Tap("TournamentItem.joinButton");
}

Nodes CreditsBetAndSpin() {
    Nodes shown = BetAndSpin();
    shown.push_back(TopBarHUD::Instance()->coinContainerObject);
    return shown;
}

Nodes Standings() {
    return {SlotsHUD::Instance()->Tournament_HUD().Get<Node>("leftPanel")};
}

// The sweepstakes, and the register prompt that follows them.

Nodes Giveaways() {
    return InView(SweepstakesLobby::Instance()
                      ->GetNode()
                      .Get<Node>("m_sweepstakesListParent")
                      .GetComponentsInChildren<SweepstakesItem>());
}

Nodes Toast() {
    return {TopBarHUD::Instance()->m_toast->GetNode().Get<Node>("board")};
}

Nodes SignIn() {
    const Node prompt = PostGameTutorialOverlay::Instance()->GetNode();
    return {prompt.Get<Node>("registerObject"), prompt.Get<Node>("googleLoginButton"), prompt.Get<Node>("guestButton")};
}

// The home.

Nodes StarterRoom() {
    Nodes pieces;
    // A kind may have no piece, and a piece may be inactive. Both are passed over, because the
    // test asserts that each node it is given is active.
    for (const auto& [kind, piece] : DesignHomeOverlay::Instance()->Furnitures())
        if (piece && piece->GetNode().ActiveInHierarchy()) pieces.push_back(piece->GetNode());
    return pieces;
}

Nodes Decorate() {
    return {DesignHomeOverlay::Instance()->decorateButtonObject};
}

Nodes SofaSpot() {
    return {DesignHomeOverlay::Instance()->sofaButtonObject};
}

Nodes FirstSofa() {
    return {DesignHomeOverlay::Instance()->m_decorateFooter->m_item->m_furnitureImage};
}

Nodes Submit() {
    return {DesignHomeOverlay::Instance()->submitButtonObject};
}

Nodes Balance() {
    return {TopBarHUD::Instance()->coinContainerObject};
}

Nodes History() {
    return {DesignHomeOverlay::Instance()->GetNode().Get<Node>("historyButton")};
}

void TapDecorate(Pilot& pilot) {
    pilot.Tap("DECORATE");
}

void TapSofaSpot(Pilot& pilot) {
    pilot.Tap("Sofa");
}

// The name to tap is looked up from the type and the class, so the tap still works if the sofa is
// renamed.
void TapFirstSofa(Pilot& pilot) {
    pilot.Tap(DesignHomeManager::Instance()->GetFurnitureFullName(FurnitureType::Modern, FurnitureClass::Sofa));
}

void TapSubmit(Pilot& pilot) {
    pilot.Tap("DesignHomeOverlay.submitButtonObject");
}

// Each tour: how a player comes to its first screen, and its screens in order.

void FinishTheWelcome(Pilot& pilot) {
    // One tap for each of the welcome's screens 0, 1 and 2, the same three that the Lobby tour
    // lists, so a screen added there means a change here too. The pause comes first because the
    // box ignores taps while it fades.
    for (int screen = 0; screen < 3; ++screen) {
        pilot.Wait(0.5);
        TapTheBox(pilot);
    }
    pilot.UntilGone("MainLobbyTutorialOverlay");
}

struct Tour {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores and
    // must differ from the other tours' names.
    const char* name;
    /// The new player's record, where it differs.
    const char* staged;
    /// What the player taps after the lobby's welcome, or none for the welcome itself.
    const char* way;
    // Kept in the order a player meets them: each step's next must lead to the screen of the step
    // after it.
    std::vector<Step> steps;
};

// Screen numbers may skip: the slots go from 0 to 2 and the tournaments from 1 to 3, where the
// player passes from the lobby into a game. The sweepstakes tour runs on into a second tutorial,
// whose screens start again at 0. Only Home stages a record, which puts the player at level 5. The
// tests refer to a tour by its index here.
const Tour tours[] = {
    {"Lobby",
     nullptr,
     nullptr,
     {StepOf<MainLobbyTutorialOverlay>("lobby", 0, Nothing), StepOf<MainLobbyTutorialOverlay>("lobby", 1, LiftedCards),
      StepOf<MainLobbyTutorialOverlay>("lobby", 2, Nothing)}},
    {"Slots",
     nullptr,
     "SLOTS",
     {StepOf<SlotsTutorialOverlay>("slots", 0, SushiRollButton, TapSushiRoll),
      StepOf<SlotsTutorialOverlay>("slots", 2, Nothing), StepOf<SlotsTutorialOverlay>("slots", 3, InstantWinCell),
      StepOf<SlotsTutorialOverlay>("slots", 4, BonusCell), StepOf<SlotsTutorialOverlay>("slots", 5, PiggyBank),
      StepOf<SlotsTutorialOverlay>("slots", 6, BetAndSpin)}},
    {"Tournaments",
     nullptr,
     "TOURNAMENTS",
     {StepOf<TournamentTutorialOverlay>("tournaments", 0, TournamentCards),
      StepOf<TournamentTutorialOverlay>("tournaments", 1, TournamentCardsAndTheirEntries, EnterATournament),
      StepOf<TournamentTutorialOverlay>("tournaments", 3, CreditsBetAndSpin),
      StepOf<TournamentTutorialOverlay>("tournaments", 4, Standings),
      StepOf<TournamentTutorialOverlay>("tournaments", 5, Standings)}},
    {"SweepstakesAndRegister",
     nullptr,
     "PRIZES",
     {StepOf<SweepstakesTutorialOverlay>("sweepstakes", 0, Giveaways),
      StepOf<SweepstakesTutorialOverlay>("sweepstakes", 1, Nothing),
      StepOf<SweepstakesTutorialOverlay>("sweepstakes", 2, Nothing),
      StepOf<SweepstakesTutorialOverlay>("sweepstakes", 3, Toast),
      StepOf<PostGameTutorialOverlay>("register", 0, Nothing), StepOf<PostGameTutorialOverlay>("register", 1, Toast),
      StepOf<PostGameTutorialOverlay>("register", 2, SignIn)}},
    {"Home",
     R"({"sandbox": {"player": {"level": 5}}})",
     "TopBarHUD.designHomeButton",
     {StepOf<DesignHomeTutorialOverlay>("home", 0, Nothing), StepOf<DesignHomeTutorialOverlay>("home", 1, StarterRoom),
      StepOf<DesignHomeTutorialOverlay>("home", 2, Nothing),
      StepOf<DesignHomeTutorialOverlay>("home", 3, Decorate, TapDecorate),
      StepOf<DesignHomeTutorialOverlay>("home", 4, SofaSpot, TapSofaSpot),
      StepOf<DesignHomeTutorialOverlay>("home", 5, FirstSofa, TapFirstSofa),
      StepOf<DesignHomeTutorialOverlay>("home", 6, Submit, TapSubmit),
      StepOf<DesignHomeTutorialOverlay>("home", 7, Balance), StepOf<DesignHomeTutorialOverlay>("home", 8, Nothing),
      StepOf<DesignHomeTutorialOverlay>("home", 9, History)}},
};

struct Shape {
    int width;
    int height;
};

/// At 4:3, 16:9 and 21:9, and at the small windows of the first two, where the text wraps differently.
constexpr Shape shapes[] = {{1440, 1080}, {1920, 1080}, {2520, 1080}, {1024, 768}, {1280, 720}};

class TutorialLayoutTest : public AppTest, public testing::WithParamInterface<std::tuple<int, Shape>> {
protected:
    // The record is staged in the constructor, so it is in place before the test body launches the
    // app.
    TutorialLayoutTest()
        : AppTest({.player = "new", .width = std::get<1>(GetParam()).width, .height = std::get<1>(GetParam()).height}) {
        if (Current().staged) pilot.Stage(Current().staged);
    }

    // The first parameter is an index into tours, and the second is the window's shape.
    static const Tour& Current() { return tours[std::get<0>(GetParam())]; }

    /// Until the step's screen shows and the host's box has settled.
    void Reach(const Step& step) {
        // Three things must hold at once: the tutorial is on this screen, its box is not animating
        // and the box is fully opaque. The display is checked before it is asked for its
        // component, because the overlay may not be open yet.
        pilot.Until(Format("{0} screen {1}", step.tutorial, step.screen), [&] {
            const Node display = step.display();
            return step.current() == step.screen && display &&
                   !display.GetComponent<TutorialDialogDisplay>()->IsAnimating() &&
                   display.Get<Node>("dialogGroup").Alpha() == 1;
        });
        // Lists and toasts come to rest.
        pilot.Wait(1);
    }
};

TEST_P(TutorialLayoutTest, EveryStepLeavesWhatItShowsWholeInTheWindowAndClearOfTheHost) {
    pilot.LaunchAndLoad();
    // A tour without a way is the welcome itself, so it is only waited for. The others must finish
    // the welcome first and then make the tap that opens their tutorial.
    if (Current().way) {
        FinishTheWelcome(pilot);
        pilot.Tap(Current().way);
    } else {
        pilot.Until("MainLobbyTutorialOverlay");
    }
    const std::vector<Step>& steps = Current().steps;
    for (const Step& step : steps) {
        Reach(step);
        // Looked up only now that the screen has settled, since earlier the nodes might not exist
        // or might still be moving.
        const Nodes shown = step.shows();
        const auto where = Format("{0} screen {1}", step.tutorial, step.screen);
        if (step.shows != Nothing) EXPECT_FALSE(shown.empty()) << where << " shows nothing";
        // Measured afresh for each step, because the host and the box can change place from one
        // screen to the next.
        const std::vector<Rect> host = HostParts(step.display());
        for (size_t index = 0; index < shown.size(); ++index) {
            const Node& node = shown[index];
            const auto what = Format("{0} #{1} ({2})", where, index, node.Name());
            // Ends the test, where the checks below only note a failure and go on, as the bounds
            // of an inactive node would say nothing about the layout.
            ASSERT_TRUE(node.ActiveInHierarchy()) << what;
            const Rect bounds = node.WorldBounds();
            EXPECT_TRUE(Encloses(Window(), bounds)) << what << " leaves the window";
            EXPECT_FALSE(std::ranges::any_of(host, [&](const Rect& part) { return Overlap(part, bounds); }))
                << what << " is under the host";
        }
        // Tells the last step by its address, which works because steps and step are both
        // references into the tour and not copies. The last step is not moved on from, as nothing
        // after it is measured.
        if (&step != &steps.back()) step.next(pilot);
    }
}

// Five tours by five shapes make 25 tests. Range leaves out its end, so the indexes run from 0 to
// 4, and a tour added to the array is picked up without a change here.
INSTANTIATE_TEST_SUITE_P(Shapes, TutorialLayoutTest,
                         testing::Combine(testing::Range(0, static_cast<int>(std::size(tours))),
                                          testing::ValuesIn(shapes)),
                         [](const auto& info) {
                             // The second tour in the first shape is named Slots_1440x1080, so a
                             // failure tells both at once.
                             const Shape shape = std::get<1>(info.param);
                             return Format("{0}_{1}x{2}", tours[std::get<0>(info.param)].name, shape.width,
                                           shape.height);
                         });

} // namespace

namespace {

/// At 4:3, 16:9 and 21:9.
class SweepstakesToastTest : public AppTest, public testing::WithParamInterface<int> {
protected:
    SweepstakesToastTest() : AppTest({.width = GetParam(), .height = 1080}) {}
};

TEST_P(SweepstakesToastTest, TheToastThatTheTutorialShowsLeavesThePageTitleAndTabsInView) {
    pilot.LaunchAndLoad();
    // Cleared after the launch but before the tap, so the prizes page finds its tutorial not yet
    // seen.
    Preferences::DeleteKey("sweepstakes_tutorial");
    pilot.Tap("PRIZES");
    pilot.Until("SweepstakesTutorialOverlay");
    // Three taps pass screens 0, 1 and 2 and bring up screen 3, the one with the toast.
    for (int screen = 0; screen < 3; ++screen) {
        pilot.Wait(0.5);
        TapTheBox(pilot);
    }
    pilot.Until("PLAY TO EARN");
    pilot.Wait(1);
    const Rect toast = Toast().front().WorldBounds();
    const Node page = SweepstakesLobby::Exist()->GetNode();
    for (const char* shown : {"m_headerText", "sweepstakesButton", "historyButton", "winnersButton"})
        EXPECT_FALSE(Overlap(toast, page.Get<Node>(shown).WorldBounds())) << shown;
}

// The height stays at 1080, so 1440 / 1080 gives 4:3, 1920 / 1080 gives 16:9 and 2520 / 1080 gives
// 21:9.
INSTANTIATE_TEST_SUITE_P(Shapes, SweepstakesToastTest, testing::Values(1440, 1920, 2520));

} // namespace
