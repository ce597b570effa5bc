/*
 * Drives a guided first visit to the home, one numbered screen at a time. A screen either speaks
 * with a next button or lifts one control of DesignHomeOverlay and waits for the tap, which a
 * listener in m_listeners turns into NextScreen; the following screen then puts that control back.
 * Screen 1 opens the home through a static coroutine. Controls are looked up at each use because
 * the home may not exist. EndTutorial stores completion, closes and goes back.
 */
#include "tutorials/DesignHomeTutorialOverlay.h"

#include "core/Format.h"
#include "engine/Localization.h"
#include "lobby/topbar/TopBarHUD.h"
#include "meta/home/DesignHomeManager.h"
#include "meta/home/DesignHomeOverlay.h"
#include "meta/home/widgets/DesignHomeDecorateFooter.h"
#include "platform/Preferences.h"
#include "player/PlayerDataManager.h"
#include "services/events/EventManager.h"
#include "shell/audio/AudioManager.h"
#include "shell/loading/LoadingIndicatorOverlay.h"
#include "shell/popups/PromptOverlay.h"
#include "slots/engine/SlotsGameController.h"
#include "tutorials/Tutorials.h"

namespace {

using enum FurnitureClass;
using enum FurnitureType;

constexpr auto doneKey = "designhome_tutorial";
constexpr auto tutorialName = "Verova Vore";

// Used twice: PlaceStarterRoom shows these pieces, and the setup routine adds one of each to the
// manager's furniture. A new entry is therefore both shown and added.
constexpr std::pair<FurnitureClass, FurnitureType> starterRoom[] = {
    {Carpet, Designer}, {Table, Modern}, {Chair, Modern}};

// Runs once the home has opened and again on screen 4. Every kind in starterRoom must have a piece
// in the home's map.
void PlaceStarterRoom() {
    const auto home = DesignHomeOverlay::Exist();
    if (!home) return;
    for (const auto& [kind, style] : starterRoom) {
        home->Furnitures().at(kind)->ChangeType(style);
        home->SetFurnitureActive(kind, true);
    }
}

Node DecorateButton() {
    const auto home = DesignHomeOverlay::Exist();
    return home ? home->decorateButtonObject : Node();
}

Node SofaButton() {
    const auto home = DesignHomeOverlay::Exist();
    return home ? home->sofaButtonObject : Node();
}

/// The footer's first item, the modern piece of the selected kind.
Node FirstItemIcon() {
    const auto home = DesignHomeOverlay::Exist();
    return home ? home->m_decorateFooter->m_item->m_furnitureImage : Node();
}

Node SubmitButton() {
    const auto home = DesignHomeOverlay::Exist();
    return home ? home->submitButtonObject : Node();
}

/// What the starter room shows: the pieces in place.
std::vector<Node> StarterPieces() {
    const auto home = DesignHomeOverlay::Exist();
    std::vector<Node> pieces;
    if (home)
        for (const auto& [kind, piece] : home->Furnitures())
            if (piece && piece->GetNode().ActiveInHierarchy()) pieces.push_back(piece->GetNode());
    return pieces;
}

Node HistoryButton() {
    const auto home = DesignHomeOverlay::Exist();
    return home ? home->GetNode().Get<Node>("historyButton") : Node();
}

} // namespace

// Either record is enough: the player's data, or the flag under doneKey, which still answers while
// there is no player data. EndTutorial writes both.
bool DesignHomeTutorialOverlay::HasCompletedTutorial() {
    const auto player = PlayerDataManager::Instance();
    return (player && player->MansionTutorialDone()) || Preferences::GetInt(doneKey) == 1;
}

// Terms count from 1 and screens from 0: index 0 reads DesignHomeTutorial/Step1, index 10 reads
// Step11.
std::string DesignHomeTutorialOverlay::StepText(int index) {
    return Localization::Translate(Format("DesignHomeTutorial/Step{0}", index + 1), "");
}

void DesignHomeTutorialOverlay::Open() {
    SlotsGameController::HoldIfLoaded(true);
    TutorialOverlay::Open();
    screenTexts.clear();
    // One text for each of screens 0 to 10, so stepCount has to grow with the cases of ShowScreen.
    for (int index = 0; index < stepCount; ++index)
        screenTexts.push_back(StepText(index));
    scrimNextButton.SetInteractable(true);
    isOnTutorial = true;
    currentScreen = -1;
    EventManager::Instance()->Record_Tutorial_StartTutorial(tutorialName);
    NextScreen();
}

// Also serves a tutorial closed before its end: the machine is released and taps on the home's
// controls stop calling NextScreen, but no completion is stored.
void DesignHomeTutorialOverlay::Close() {
    SlotsGameController::HoldIfLoaded(false);
    StopListening();
    TutorialOverlay::Close();
}

void DesignHomeTutorialOverlay::ShowScreen(int screen) {
    using enum DialogAlignment;
    using enum HostAlignment;
    CancelInvoke();
    EventManager::Instance()->Record_Tutorial_TrackTutorial(tutorialName, screen + 1);
    switch (screen) {
    case 0: Say(screen, Bottom, Left, false, true); break;
    case 1:
        Say(screen, Bottom, Right, false, true);
        LoadingIndicatorOverlay::Instance()->OpenWithAction(OpenAndSetupDesignHomeRoutine());
        break;
    case 2: Say(screen, Bottom, Left, false, true); break;
    case 3: AwaitTap(screen, DecorateButton(), Center, Right, true); break;
    case 4:
        // Decorate mode has just emptied the room.
        ResetHighlightedObject(DecorateButton());
        PlaceStarterRoom();
        AwaitTap(screen, SofaButton(), Bottom, Left, false);
        break;
    case 5:
        ResetHighlightedObject(SofaButton());
        AwaitTap(screen, FirstItemIcon(), Center, Right, true);
        break;
    case 6:
        ResetHighlightedObject(FirstItemIcon());
        AwaitTap(screen, SubmitButton(), Center, Left, true);
        break;
    case 7:
        Say(screen, Bottom, Right, false, true);
        ResetHighlightedObject(SubmitButton());
        // AwaitTap switches the scrim off while it waits for a control; no later screen waits for
        // one, so it must come back on here.
        scrimNextButton.SetInteractable(true);
        break;
    case 8: Say(screen, Bottom, Left, false, true); break;
    case 9:
        // HISTORY stands in the footer, under a box at the bottom.
        PlaceIn([] { return Tutorials::RoomAbove(Tutorials::WhollyInView({HistoryButton()})); });
        Say(screen, Bottom, Right, false, true);
        break;
    case 10:
        PromptOverlay::Instance()->Open("Good Luck!",
                                        "Play more to collect more furniture! Let's go back to the game now.",
                                        Guard(&DesignHomeTutorialOverlay::EndTutorial));
        break;
    default: break;
    }
}

// The assets are waited for before the home opens. Being static, it holds no tutorial across that
// wait, and Exist() at the end tells whether there is still one to speak.
Routine DesignHomeTutorialOverlay::OpenAndSetupDesignHomeRoutine() {
    const auto manager = DesignHomeManager::Instance();
    co_await manager->GetAssetBundleRoutine();
    DesignHomeOverlay::Instance()->Open();
    PlaceStarterRoom();
    for (const auto& [kind, style] : starterRoom)
        manager->AddFurniture(style, kind, 1);
    // Added but not placed: placing the sofa is what screens 4 to 6 ask of the player.
    manager->AddFurniture(Modern, Sofa, 1);
    if (const auto tutorial = Exist()) tutorial->SayAboveTheRoom();
}

/// The room stands where the box speaks from: once it is in place, the box moves above it.
void DesignHomeTutorialOverlay::SayAboveTheRoom() {
    // If the player is already on screen 2, say, speaking screen 1 again would bring the old text
    // back.
    if (!isOnTutorial || currentScreen != 1) return;
    PlaceIn([] { return Tutorials::RoomAbove(StarterPieces()); });
    Say(1, DialogAlignment::Bottom, HostAlignment::Right, false, true);
}

void DesignHomeTutorialOverlay::EndTutorial() {
    if (!isOnTutorial) return;
    isOnTutorial = false;
    PlayerDataManager::Instance()->SetMansionTutorialDone(true);
    SetFlag(doneKey);
    EventManager::Instance()->Record_Tutorial_EndTutorial(tutorialName);
    Close();
    TopBarHUD::Instance()->OnClickBack();
}

void DesignHomeTutorialOverlay::Say(int screen, DialogAlignment box, HostAlignment side, bool asAvatar,
                                    bool withButton) {
    ShowDialog(screen, box, side, asAvatar ? HostVisualOption::Avatar : HostVisualOption::FullBody,
               HostAnimationOption::Wave, withButton ? NextOption::Button : NextOption::None);
}

void DesignHomeTutorialOverlay::AwaitTap(int screen, const Node& target, DialogAlignment box, HostAlignment side,
                                         bool asAvatar) {
    // Without the control, a tap anywhere goes on rather than leaving the player under the scrim.
    const bool reachable = target.ActiveInHierarchy() && target.Interactable();
    // Only one way on is offered. With a reachable control there is neither a next button nor a
    // scrim tap, so the next screen can count on the control's own action having run.
    Say(screen, box, side, asAvatar, !reachable);
    scrimNextButton.SetInteractable(!reachable);
    if (reachable) HighlightObject(target, true);
}

// Each call with allowRaycasts adds a listener, so lifting the same control twice without a reset
// would make one tap skip a screen.
void DesignHomeTutorialOverlay::HighlightObject(const Node& _object, bool allowRaycasts) {
    if (!_object) return;
    TutorialOverlay::HighlightObject(_object, allowRaycasts);
    // Added after the control's own listener, so its action runs first.
    if (allowRaycasts) m_listeners.push_back({_object, Button(_object).OnClick(Guard([this] { NextScreen(); }))});
}

// Reached from inside the very tap it disconnects: the listener calls NextScreen, and the new
// screen resets the control just tapped. Without this, a later tap on that control would move the
// tutorial on again.
void DesignHomeTutorialOverlay::ResetHighlightedObject(const Node& _object) {
    TutorialOverlay::ResetHighlightedObject(_object);
    std::erase_if(m_listeners, [&](Listener& listener) {
        if (listener.object != _object) return false;
        listener.stop();
        return true;
    });
}

void DesignHomeTutorialOverlay::StopListening() {
    for (Listener& listener : std::exchange(m_listeners, {}))
        listener.stop();
}
