#include "lobby/topbar/TopBarHUD.h"
#include "meta/briefcases/GachaConfirmOverlay.h"
#include "meta/briefcases/GachaOverlay.h"
#include "meta/briefcases/MysteryGiftUnlockPopupOverlay.h"
#include "meta/briefcases/legacy/MysteryGiftOverlay.h"
#include "meta/daily/FreeSpinOverlay.h"
#include "meta/home/DesignHomeOverlay.h"
#include "player/PlayerDataManager.h"
#include "tools/gallery/Gallery.h"

namespace {

void SpinTheWheel(Pilot& pilot, double seconds) {
    FreeSpinOverlay::Instance()->Init(FromJsonText<AWSResponseModels::DailyBonusDataModel>(R"({"rewardData": {
        "prizeValue": 500000, "totalPrize": 1500000, "multiplier": "x3", "entriesMultiplier": "x3", "cur3": 251500000,
        "prizeList": [25000, 150000, 50000, 500000, 75000, 200000, 30000, 1000000, 60000, 250000, 40000, 100000]}})"));
    FreeSpinOverlay::Instance()->Open();
    pilot.Wait(seconds);
}

void OpenBriefcase() {
    const GachaOverlay::Contents contents{.items = {{.category = "furniture", .type = 2, .index = 6},
                                                    {.category = "cur3", .value = 2'400'000},
                                                    {.category = "collection", .type = 2, .index = 4}}};
    GachaOverlay::Instance()->OpenBriefcase(3, contents, {});
}

void GoHome(Pilot& pilot, std::initializer_list<const char*> taps = {}) {
    TopBarHUD::Instance()->OnClickDesignHome();
    pilot.Until("DesignHomeOverlay");
    pilot.UntilGone("LoadingIndicatorOverlay");
    pilot.Wait(0.5);
    for (const char* control : taps)
        pilot.Tap(control);
}

} // namespace

GALLERY_SCREEN(FreeSpinOverlay) {
    SpinTheWheel(pilot, 3);
}

GALLERY_SCREEN(FreeSpinOverlay_Result) {
    SpinTheWheel(pilot, 9);
}

GALLERY_SCREEN(FreeSpinOverlay_Entries) {
    SpinTheWheel(pilot, 9);
    pilot.Tap("FreeSpinOverlay.m_claimBtn");
    pilot.Wait(2);
}

GALLERY_SCREEN(GachaConfirmOverlay) {
    GachaConfirmOverlay::Instance()->Open(GatchaType::SILVER, {});
}

GALLERY_SCREEN(GachaOverlay) {
    OpenBriefcase();
    pilot.Until("NEXT");
}

GALLERY_SCREEN(GachaOverlay_Summary) {
    OpenBriefcase();
    pilot.Tap("SKIP");
}

GALLERY_SCREEN(MysteryGiftUnlockPopupOverlay) {
    MysteryGiftUnlockPopupOverlay::Instance()->Open({.show = true});
}

GALLERY_SCREEN(MysteryGiftOverlay) {
    PlayerDataManager::Instance()->SetExperience(0, 100, 7);
    MysteryGiftOverlay::Instance()->Open();
}

GALLERY_SCREEN(DesignHomeOverlay) {
    GoHome(pilot);
}

GALLERY_SCREEN(DesignHomeOverlay_Decorate) {
    GoHome(pilot, {"DECORATE", "Carpet", "Minimalistic Carpet", "Sofa", "Bourgeois Sofa"});
}

GALLERY_SCREEN(DesignHomeOverlay_History) {
    GoHome(pilot, {"HISTORY", "Room 1"});
}

GALLERY_SCREEN(DesignHomeOverlay_Catalogue) {
    GoHome(pilot, {"CATALOGUE", "OK", "Intricate"});
}

GALLERY_SCREEN(DesignHomeOverlay_Guide) {
    GoHome(pilot, {"FURNITURE"});
}

GALLERY_SCREEN(DesignHomeInfo) {
    GoHome(pilot, {"DECORATE", "Fireplace", "About this piece"});
}

GALLERY_SCREEN(DesignHomeReward) {
    GoHome(pilot);
    DesignHomeOverlay::Instance()->OpenRewardScreen(
        1'455'000, {{.type = 24, .index = 5}, {.type = 3, .index = 1}, {.type = 4, .index = 9}}, 13, 13,
        FurnitureType::English);
    pilot.Tap("Tap to continue");
}

GALLERY_SCREEN(ShareRoomOverlay) {
    GoHome(pilot, {"SHARE"});
}
