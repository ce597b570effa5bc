#include "lobby/machines/legacy/DownloadThemePrompt.h"
#include "tools/gallery/Gallery.h"
#include "tools/gallery/LevelUp.h"

GALLERY_SCREEN(MainLobbyOverlay) {
    pilot.Wait(2);
}

// Low enough that most machines are still locked.
GALLERY_STAGED_SCREEN(MainLobbyOverlay_Slots, R"({"sandbox": {"player": {"level": 4}}})") {
    pilot.Tap("SLOTS");
    pilot.Wait(2);
}

// Its higher bets are still locked at this level.
GALLERY_STAGED_SCREEN(MachineSelectionOverlay, R"({"sandbox": {"player": {"level": 10}}})") {
    pilot.Tap("SLOTS");
    pilot.Tap("Sushi Roll");
    pilot.Until("MachineSelectionOverlay");
    pilot.Tap("CategoryButton[2]");
}

// Level 14 unlocks Viking.
GALLERY_STAGED_SCREEN(ThemePopupOverlay, R"({"sandbox": {"player": {"level": 13}}})") {
    Gallery::CollectNextLevel(pilot);
    pilot.Until("ThemePopupOverlay");
    pilot.Wait(1);
}

// The game no longer asks before a download.
GALLERY_SCREEN(DownloadThemePrompt) {
    DownloadThemePrompt::Instance()->Open();
}

GALLERY_SCREEN(NewsFeedOverlay) {
    pilot.Tap("NEWS");
}

GALLERY_STAGED_SCREEN(NewsFeedOverlay_Empty, R"({"sandbox": {"content": []}})") {
    pilot.Tap("NEWS");
}
