#include "lobby/machines/MachineSelectionOverlay.h"
#include "lobby/machines/ThemePopupOverlay.h"
#include "lobby/machines/legacy/DownloadThemePrompt.h"
#include "lobby/main/MainLobbyOverlay.h"
#include "lobby/news/InAppContentDataManager.h"
#include "lobby/news/NewsFeedOverlay.h"
#include "player/PlayerDataManager.h"
#include "slots/engine/catalogue/SlotsDataManager.h"
#include "tools/gallery/Gallery.h"

namespace {

int UnlockLevel(Theme theme) {
    return SlotsDataManager::Instance()->GetSlotFromTheme(theme)->unlockLevels.front();
}

/// Leaves the player only the lowest bet category of the machines below that level.
void KeepMachinesBelow(int level) {
    for (SlotsUnlockedDataModel& machine : PlayerDataManager::Instance()->UnlockedMachines())
        machine.category = {UnlockLevel(Theme::FromValue(machine.chapter)) < level, 0, 0};
}

} // namespace

GALLERY_SCREEN(MainLobbyOverlay) {
    pilot.Wait(2);
    MainLobbyOverlay::Instance()->Open();
}

GALLERY_SCREEN(MainLobbyOverlay_Slots) {
    KeepMachinesBelow(5);
    MainLobbyOverlay::Instance()->OpenTab("slots", "");
    pilot.Wait(2);
}

GALLERY_SCREEN(MachineSelectionOverlay) {
    KeepMachinesBelow(99);
    MachineSelectionOverlay::Instance()->Open(0);
    MachineSelectionOverlay::Instance()->OnTapCategory(1);
}

GALLERY_SCREEN(ThemePopupOverlay) {
    const int level = UnlockLevel(Theme::Viking);
    KeepMachinesBelow(level);
    PlayerDataManager::Instance()->SetExperience(0, 100, level);
    ThemePopupOverlay::Instance()->Open();
}

GALLERY_SCREEN(DownloadThemePrompt) {
    DownloadThemePrompt::Instance()->Open();
}

GALLERY_SCREEN(NewsFeedOverlay) {
    pilot.Wait(1);
    NewsFeedOverlay::Instance()->Open();
}

GALLERY_SCREEN(NewsFeedOverlay_Empty) {
    pilot.Wait(1);
    InAppContentDataManager::Instance()->InitInAppContent({});
    NewsFeedOverlay::Instance()->Open();
}
