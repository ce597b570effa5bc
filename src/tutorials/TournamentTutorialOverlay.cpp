/*
 * Runs the slot tournament tutorial in two parts that share one screen count. Open builds the
 * texts and either calls Start at once or waits for a loading machine. Start then sets
 * currentScreen one short of the wanted screen, since NextScreen counts up before it shows
 * anything. Screens 0 and 1 explain the lobby, 2 closes part one, 3 to 5 explain the running game,
 * and 6 closes part two.
 */
#include "tutorials/TournamentTutorialOverlay.h"

#include "lobby/topbar/TopBarHUD.h"
#include "services/events/EventManager.h"
#include "services/settings/RemoteSettings.h"
#include "slots/view/hud/SlotsHUD.h"
#include "tournaments/TournamentLobby.h"
#include "tournaments/cards/TournamentItem.h"
#include "tutorials/Tutorials.h"

void TournamentTutorialOverlay::Open() {
    TutorialOverlay::Open();
    const bool cash = RemoteSettings::ShouldDisplayCash();
    BuildTexts("Tournament", cash ? Default_Screen_Texts : Default_Screen_Texts_Cashless, cash);
    // Set before the wait, so the tutorial already counts as running while the machine loads.
    isOnTutorial = true;
    // The panel shows only once the machine has its tournament; its screens point at the machine's controls.
    m_waitForMachine.Stop();
    // The handle is kept so that a second opening can stop the first wait; otherwise both would
    // call Start.
    if (Tutorials::IsMachineLoading()) return void(m_waitForMachine = StartRoutine(StartWhenMachineIsReady()));
    Start();
}

Routine TournamentTutorialOverlay::StartWhenMachineIsReady() {
    co_await Until([] { return !Tutorials::IsMachineLoading(); });
    // Loading can end without a usable machine. The tutorial then closes with no flag set, so it
    // still counts as not done.
    if (!Tutorials::IsMachineReady()) {
        isOnTutorial = false;
        co_return Close();
    }
    Start();
}

void TournamentTutorialOverlay::Start() {
    const auto hud = SlotsHUD::Exist();
    if (hud && hud->Tournament_HUD().ActiveInHierarchy()) {
        // Starting from 2, NextScreen shows screen 3, the first of part two.
        currentScreen = lastScreenOfPartOne;
    } else if (TournamentLobby::IsShown()) {
        currentScreen = -1;
        EventManager::Instance()->Record_Tournament_StartTutorial();
    }
    NextScreen();
}

void TournamentTutorialOverlay::LiftBetControls(bool lifted) {
    const Node counter = TopBarHUD::Instance()->coinContainerObject;
    const auto hud = SlotsHUD::Exist();
    // Without a slot HUD the last two nodes are empty, and both highlight calls ignore an empty
    // node.
    for (const Node& node : {counter, hud ? Node(hud->m_spinButton) : Node(), hud ? hud->m_betParent : Node()})
        lifted ? HighlightObject(node, false) : ResetHighlightedObject(node);
}

void TournamentTutorialOverlay::ShowScreen(int screen) {
    EventManager::Instance()->Record_Tournament_TrackTutorial(screen);
    const auto hud = SlotsHUD::Exist();
    const Node panel = hud ? hud->Tournament_HUD() : Node();
    switch (screen) {
    case 0:
        TopBarHUD::Instance()->HideFeaturedContent();
        PlaceBelowTheCards();
        return ShowDialog(screen, DialogAlignment::Bottom, HostAlignment::Left, HostVisualOption::FullBody,
                          HostAnimationOption::Wave, NextOption::Button);
    case 1:
        // On the right she would stand over the cards and their ENTER NOW; on the left, over the tabs.
        PlaceBelowTheCards();
        return ShowDialog(screen, DialogAlignment::Bottom, HostAlignment::Left, HostVisualOption::FullBody,
                          HostAnimationOption::Hips, NextOption::Button);
    // This screen's default text is empty: it shows no box and just ends part one.
    case 2: return EndPartOne();
    case 3:
        LiftBetControls(true);
        return ShowDialog(screen, DialogAlignment::Center, HostAlignment::Right, HostVisualOption::Avatar,
                          HostAnimationOption::Hips, NextOption::Button);
    case 4:
        // The bet controls drop before the panel is lifted, so one subject stands out at a time.
        // The panel stays lifted through screen 5.
        LiftBetControls(false);
        HighlightObject(panel, false);
        return ShowDialog(screen, DialogAlignment::Bottom, HostAlignment::Right, HostVisualOption::FullBody,
                          HostAnimationOption::Wave, NextOption::Button);
    case 5:
        return ShowDialog(screen, DialogAlignment::Bottom, HostAlignment::Right, HostVisualOption::FullBody,
                          HostAnimationOption::Hips, NextOption::Button);
    case 6: ResetHighlightedObject(panel); return EndTutorial();
    default: return;
    }
}

/// The cards fill the lobby's height, their ENTER NOW at the foot: the box speaks from below them.
void TournamentTutorialOverlay::PlaceBelowTheCards() {
    // PlaceIn keeps this function and runs it again each frame while the screen shows, so the
    // lobby is looked up inside it instead of captured. Cards that are partly scrolled out of view
    // don't count.
    PlaceIn([] {
        const auto lobby = TournamentLobby::Exist();
        std::vector<Node> cards;
        if (lobby)
            for (const auto& card : lobby->activeTournaments)
                if (card) cards.push_back(card->GetNode());
        return Tutorials::RoomBelow(Tutorials::WhollyInView(cards));
    });
}

void TournamentTutorialOverlay::EndPartOne() {
    isOnTutorial = false;
    SetFlag(partOneFlag);
    Close();
}

void TournamentTutorialOverlay::EndTutorial() {
    isOnTutorial = false;
    // Part one's flag is left as it is, so a player who began in a game can still meet the lobby
    // part.
    SetFlag(partTwoFlag);
    EventManager::Instance()->Record_Tournament_EndTutorial();
    Close();
}
