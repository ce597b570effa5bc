/*
 * Walks the player through the sweepstakes lobby, then hands over to the register prompt. Open
 * picks the texts and sets isOnTutorial before NextScreen, which does nothing without it. Each tap
 * then brings ShowScreen the next number: 0 to 3 show a box, and 4 tidies up and ends. The toast
 * raised on screen 3 stays lifted until screen 4 drops it.
 */
#include "tutorials/SweepstakesTutorialOverlay.h"

#include "bingo/BingoDataManager.h"
#include "lobby/topbar/TopBarHUD.h"
#include "lobby/topbar/rewards/ToastNotification.h"
#include "prizes/sweepstakes/SweepstakesItem.h"
#include "prizes/sweepstakes/SweepstakesLobby.h"
#include "services/events/EventManager.h"
#include "services/settings/RemoteSettings.h"
#include "shell/assets/SpriteStorage.h"
#include "tutorials/PostGameTutorialOverlay.h"
#include "tutorials/Tutorials.h"

namespace {

std::vector<Node> Giveaways() {
    const auto lobby = SweepstakesLobby::Exist();
    if (!lobby) return {};
    std::vector<Node> cards;
    // The cards are looked up afresh at each call, because the box's room is measured again while
    // screen 0 shows.
    for (const auto& card :
         lobby->GetNode().Get<Node>("m_sweepstakesListParent").GetComponentsInChildren<SweepstakesItem>())
        if (card) cards.push_back(card->GetNode());
    return Tutorials::WhollyInView(cards);
}

} // namespace

void SweepstakesTutorialOverlay::Open() {
    TutorialOverlay::Open();
    const bool bingoTournaments = !BingoDataManager::Instance()->GetActiveBingoTournaments().empty();
    BuildTexts("Sweepstakes", bingoTournaments ? Default_Screen_Texts_BingoTournaments : Default_Screen_Texts, true);
    toastTitleText = RemoteSettings::RegisterFTUEToastTitle(Default_Screen_1_Notif_Top_Text);
    toastMessageText = RemoteSettings::RegisterFTUEToastMessage(Default_Screen_1_Notif_Bottom_Text);
    isOnTutorial = true;
    EventManager::Instance()->Record_Sweepstakes_StartTutorial();
    NextScreen();
}

void SweepstakesTutorialOverlay::ShowScreen(int screen) {
    // Its first words are about the giveaways, whose cards fill the page's height: the box speaks from below them.
    if (screen == 0) PlaceIn([] { return Tutorials::RoomBelow(Giveaways()); });
    // The default lists hold four texts, so screen 4 gets no box and just ends the tutorial. Even
    // screens put the host on the left, odd ones on the right.
    if (screen < std::ssize(screenTexts))
        ShowDialog(screen, DialogAlignment::Bottom, screen % 2 == 0 ? HostAlignment::Left : HostAlignment::Right,
                   HostVisualOption::FullBody, screen % 2 == 0 ? HostAnimationOption::Hips : HostAnimationOption::Wave,
                   NextOption::Button);
    EventManager::Instance()->Record_Sweepstakes_TrackTutorial(screen);

    const auto topBar = TopBarHUD::Instance();
    switch (screen) {
    case 0: return topBar->HideFeaturedContent();
    case 3:
        // The toast must be spawned before its node can be lifted above the scrim.
        topBar->SpawnGenericToast(toastMessageText, toastTitleText,
                                  SpriteStorage::Instance()->GetCurrencySprite("cur2", -1), "cur2", -1);
        return HighlightObject(topBar->m_toast->GetNode(), false);
    case 4:
        topBar->HideToast();
        ResetHighlightedObject(topBar->m_toast->GetNode());
        return EndTutorial();
    default: return;
    }
}

void SweepstakesTutorialOverlay::EndTutorial() {
    // Cleared first, so that a late tap during the closing fade runs no further screen.
    isOnTutorial = false;
    SetFlag(doneFlag);
    EventManager::Instance()->Record_Sweepstakes_EndTutorial();
    Close();
    PostGameTutorialOverlay::Instance()->OpenFromPlacement("sweepstakes");
}
