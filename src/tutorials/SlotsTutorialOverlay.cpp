#include "tutorials/SlotsTutorialOverlay.h"

#include "lobby/machines/ThemeButton.h"
#include "lobby/main/MainLobbyOverlay.h"
#include "lobby/topbar/TopBarHUD.h"
#include "player/PlayerDataManager.h"
#include "services/events/EventManager.h"
#include "services/help/HelpDeskManager.h"
#include "services/settings/RemoteSettings.h"
#include "slots/engine/SlotsGameController.h"
#include "slots/engine/reels/SlotsWheel.h"
#include "slots/engine/reels/SlotsWheelSpin.h"
#include "slots/view/hud/SlotsHUD.h"
#include "tutorials/Tutorials.h"

bool SlotsTutorialOverlay::HasCompletedPartOne() {
    return PlayerDataManager::Instance()->TutorialDone() || IsFlagSet(partOneFlag);
}

bool SlotsTutorialOverlay::HasCompletedPartTwo() {
    return PlayerDataManager::Instance()->TutorialDone() || IsFlagSet(partTwoFlag);
}

void SlotsTutorialOverlay::Open() {
    // Opened again while it runs, it would skip a screen.
    if (isOnTutorial) return;
    TutorialOverlay::Open();
    tutorialChapter = RemoteSettings::SlotsFTUETutorialChapter(defaultChapter);
    startingBet = RemoteSettings::SlotsFTUEStartingBet(3);
    const bool cash = RemoteSettings::ShouldDisplayCash();
    BuildTexts("Slots", cash ? Default_Screen_Texts : Default_Screen_Texts_Cashless, cash);
    if (SlotsHUD::IsShown()) {
        currentScreen = firstScreenOfPartTwo - 1;
    } else if (MainLobbyOverlay::IsShown()) {
        currentScreen = -1;
        EventManager::Instance()->Record_Slots_StartTutorial();
    }
    isOnTutorial = true;
    NextScreen();
}

Node SlotsTutorialOverlay::MachineButton() const {
    const auto lobby = MainLobbyOverlay::Exist();
    if (!lobby) return {};
    // A remote chapter that names no machine that can be tapped falls back on the one that the texts name.
    for (const int chapter : {tutorialChapter, defaultChapter}) {
        const auto button = lobby->GetThemeButton(chapter);
        if (button && button->IsActive() && button->GetNode().Interactable()) return button->GetNode();
    }
    return {};
}

Node SlotsTutorialOverlay::ReelCell(int reel) const {
    const auto machine = SlotsGameController::Instance();
    if (!machine) return {};
    const auto spinner = machine->Reel(reel);
    return spinner ? spinner->ReelWheel()->OpeningMiddleCell()->GetNode() : Node();
}

void SlotsTutorialOverlay::ShowScreen(int screen) {
    EventManager::Instance()->Record_Slots_TrackTutorial(screen);
    const auto hud = SlotsHUD::Exist();
    switch (screen) {
    case 0: return ShowMachineButton();
    case 1: return EnterMachine();
    case 2:
        // The machine may still be loading, and its cells are pointed at from the next screen on.
        StartRoutine(ExplainWhenMachineIsReady());
        return;
    case 3: HighlightObject(ReelCell(3), false); return ShowPartTwo(screen);
    case 4:
        ResetHighlightedObject(ReelCell(3));
        HighlightObject(ReelCell(4), false);
        return ShowPartTwo(screen);
    case 5:
        ResetHighlightedObject(ReelCell(4));
        if (hud) HighlightObject(hud->piggyBank, false);
        // The piggy bank stands at the left, where the host would hide it.
        return ShowDialog(screen, DialogAlignment::Bottom, HostAlignment::Right, HostVisualOption::FullBody,
                          HostAnimationOption::Wave, NextOption::Button);
    case 6:
        if (hud) {
            ResetHighlightedObject(hud->piggyBank);
            HighlightObject(hud->m_spinButton, false);
            HighlightObject(hud->m_betParent, false);
        }
        return ShowDialog(screen, DialogAlignment::Center, HostAlignment::Left, HostVisualOption::Avatar,
                          HostAnimationOption::Wave, NextOption::Button);
    case 7:
        if (hud) {
            ResetHighlightedObject(hud->m_spinButton);
            ResetHighlightedObject(hud->m_betParent);
        }
        return EndTutorial();
    default: return;
    }
}

void SlotsTutorialOverlay::ShowMachineButton() {
    TopBarHUD::Instance()->HideFeaturedContent();
    if (const auto lobby = MainLobbyOverlay::Exist()) lobby->instantWinGroup.SetActive(false);
    m_machineButton = MachineButton();
    if (!m_machineButton) {
        // Nothing to tap: a tap anywhere moves on, so that the player is never held here.
        scrimNextButton.SetInteractable(true);
        return ShowDialog(0, DialogAlignment::Bottom, HostAlignment::Right, HostVisualOption::FullBody,
                          HostAnimationOption::Wave, NextOption::Button);
    }
    scrimNextButton.SetInteractable(false);
    Tutorials::ScrollIntoView(m_machineButton);
    HighlightObject(m_machineButton, true);
    ShowDialog(0, DialogAlignment::Bottom, HostAlignment::Right, HostVisualOption::FullBody, HostAnimationOption::Wave,
               NextOption::None);
}

void SlotsTutorialOverlay::EnterMachine() {
    SetFlag(partOneFlag);
    const auto lobby = MainLobbyOverlay::Exist();
    const auto button = m_machineButton ? m_machineButton.GetComponent<ThemeButton>() : nullptr;
    if (!lobby || !button) {
        // Part two waits for the first machine that the player opens.
        isOnTutorial = false;
        return Close();
    }
    // As for a newly unlocked machine, its art is downloaded first when the device lacks it.
    lobby->OnMachineButton(button->Chapter, false, true);
    ResetHighlightedObject(m_machineButton);
    NextScreen();
}

Routine SlotsTutorialOverlay::ExplainWhenMachineIsReady() {
    co_await Until([] { return !Tutorials::IsMachineLoading(); });
    if (!Tutorials::IsMachineReady()) {
        // The machine did not open: the player meets part two in the next one.
        isOnTutorial = false;
        co_return Close();
    }
    scrimNextButton.SetInteractable(true);
    ShowDialog(firstScreenOfPartTwo, DialogAlignment::Bottom, HostAlignment::Right, HostVisualOption::FullBody,
               HostAnimationOption::Wave, NextOption::Button);
}

void SlotsTutorialOverlay::ShowPartTwo(int screen) {
    ShowDialog(screen, DialogAlignment::Bottom, HostAlignment::Left, HostVisualOption::FullBody,
               HostAnimationOption::Wave, NextOption::Button);
}

void SlotsTutorialOverlay::EndPartOne() {
    SetFlag(partOneFlag);
}

void SlotsTutorialOverlay::EndTutorial() {
    isOnTutorial = false;
    PlayerDataManager::Instance()->SetTutorialDone(true);
    SetFlag(partOneFlag);
    SetFlag(partTwoFlag);
    EventManager::Instance()->Record_Slots_EndTutorial();
    Close();
}

void SlotsTutorialOverlay::OnDisclaimer() {
    AudioManager::PlayDefaultTapSound();
    HelpDeskManager::Instance()->OnClickTermsAndPrivacy();
}
