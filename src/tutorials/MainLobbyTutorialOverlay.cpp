#include "tutorials/MainLobbyTutorialOverlay.h"

#include "bingo/BingoDataManager.h"
#include "lobby/main/MainLobbyOverlay.h"
#include "lobby/topbar/TopBarHUD.h"
#include "meta/daily/FreeSpinOverlay.h"
#include "player/levels/PromptVIPOverlay.h"
#include "services/events/EventManager.h"
#include "services/settings/RemoteSettings.h"
#include "shell/startup/GameLoader.h"
#include "tutorials/Tutorials.h"

#include <ranges>

void MainLobbyTutorialOverlay::Open() {
    // Opened again while it runs, it would skip a screen.
    if (isOnTutorial) return;
    TutorialOverlay::Open();
    const bool cash = RemoteSettings::ShouldDisplayCash();
    const bool bingoTournaments = !BingoDataManager::Instance()->GetActiveBingoTournaments().empty();
    BuildTexts("MainLobby",
               !cash              ? Default_Screen_Texts_Cashless
               : bingoTournaments ? Default_Screen_Texts_BingoTournaments
                                  : Default_Screen_Texts,
               cash);
    isOnTutorial = true;
    EventManager::Instance()->Record_MainLobby_StartTutorial();
    NextScreen();
}

void MainLobbyTutorialOverlay::ShowScreen(int screen) {
    EventManager::Instance()->Record_MainLobby_TrackTutorial(screen);
    const auto lobby = MainLobbyOverlay::Exist();
    const auto show = [this, screen](HostAnimationOption animation) {
        ShowDialog(screen, DialogAlignment::Bottom, HostAlignment::Left, HostVisualOption::FullBody, animation,
                   NextOption::Button);
    };
    switch (screen) {
    case 0: TopBarHUD::Instance()->HideFeaturedContent(); return show(HostAnimationOption::Hips);
    case 1:
        if (lobby) {
            // The first four of them: the list also holds cards that are not games.
            std::vector<Node> tiles = lobby->tutorialItemsToHighlight;
            std::ranges::sort(tiles, {}, &Node::SiblingIndex);
            tiles.resize(std::min<size_t>(tiles.size(), tilesToLift));
            if (!tiles.empty()) Tutorials::ScrollIntoView(tiles.front());
            // Those that a narrow window cuts off stay down: a card lifted half out of view is no game to point at.
            const std::vector<Node> shown = Tutorials::WhollyInView(tiles);
            for (const Node& tile : shown)
                HighlightObject(tile, false);
            // The cards fill the lobby's height: the box speaks from below them, the host stands over the tabs.
            PlaceIn([shown] { return Tutorials::RoomBelow(Tutorials::WhollyInView(shown)); });
        }
        return show(HostAnimationOption::Wave);
    case 2:
        // The lobby may have rebuilt its list meanwhile and lifted more than four.
        DropAllHighlights();
        return show(HostAnimationOption::Hips);
    case 3: return EndTutorial();
    default: return;
    }
}

void MainLobbyTutorialOverlay::EndTutorial() {
    isOnTutorial = false;
    SetFlag(doneFlag);
    EventManager::Instance()->Record_MainLobby_EndTutorial();
    Close();
    // Loading waits for the first screens; the wheel and the VIP prompt end it themselves when they close.
    if (!FreeSpinOverlay::IsShown() && !PromptVIPOverlay::IsShown()) GameLoader::Instance()->EndLoadingEvent();
}

void MainLobbyTutorialOverlay::SkipTutorial() {
    isOnTutorial = false;
    SetFlag(doneFlag);
    Close();
}
