#include "player/levels/PromptVIPOverlay.h"
#include "player/levels/VIPTableOverlay.h"
#include "tools/gallery/Gallery.h"
#include "tools/gallery/LevelUp.h"

GALLERY_STAGED_SCREEN(LevelUpOverlay, R"({"sandbox": {"player": {"level": 26}}})") {
    Gallery::SpinToNextLevel(pilot);
    pilot.Wait(1);
}

// Level 50 makes a high roller, and brings a mystery gift first.
GALLERY_STAGED_SCREEN(PlayerTierUpPopupOverlay, R"({"sandbox": {"player": {"level": 49}}})") {
    Gallery::CollectNextLevel(pilot);
    pilot.Until("TAP TO CLAIM");
    pilot.Tap("TAP TO CLAIM");
    pilot.TryTap("TAP TO CLAIM");
    pilot.Tap("SKIP");
    pilot.Tap("GachaOverlay.collectButton");
    pilot.Until("PlayerTierUpPopupOverlay");
}

// Every fourth level gives a booster.
GALLERY_STAGED_SCREEN(SpecialOfferOverlay, R"({"sandbox": {"player": {"level": 7}}})") {
    Gallery::CollectNextLevel(pilot);
    pilot.Until("SpecialOfferOverlay");
    pilot.Wait(2);
}

// A member's first login of the day.
GALLERY_STAGED_SCREEN(PromptVIPOverlay, R"({"sandbox": {"dailyWheel": {"due": true},
    "grant": {"cur10": [{"type": "VIP", "metal": "GOLD", "days": 12}]}}})") {
    pilot.Until("PromptVIPOverlay");
}

// Nothing in the game tells a player that the membership has run out.
GALLERY_SCREEN(PromptVIPOverlay_Expired) {
    PromptVIPOverlay::Instance()->OpenExpire(VIPType::SILVER, {});
}

// The shop's VIP tab took its place.
GALLERY_SCREEN(VIPTableOverlay) {
    VIPTableOverlay::Instance()->Open();
}

GALLERY_SCREEN(CollectionOverlay) {
    pilot.Tap("COLLECT");
    pilot.Until("CollectionOverlay");
}

// The collections could not be fetched, so their rewards are not known.
GALLERY_SCREEN(CollectionOverlay_WithoutRewards) {
    pilot.Stage(R"({"sandbox": {"fault": {"route": "category=collections", "status": 500, "times": 6}}})");
    pilot.Tap("COLLECT");
    pilot.Until("CollectionOverlay");
}
