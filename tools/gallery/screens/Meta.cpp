/*
 * Takes the running game to the daily wheel, the briefcases and the design home, mostly by taps.
 * The helpers build on one another: BuySilverBriefcase goes through OpenSilverBriefcase, and
 * SubmitModernRoom through GoHome. They wait for an overlay to come up before going on, so the
 * order of their steps matters. The wheel and level-up screens also need a staged player.
 */
#include "meta/briefcases/legacy/MysteryGiftOverlay.h"
#include "meta/home/DesignHomeManager.h"
#include "meta/home/FurnitureRules.h"
#include "tools/gallery/Gallery.h"
#include "tools/gallery/LevelUp.h"

namespace {

/// The fourth day of a streak, so that the wheel multiplies.
constexpr const char* wheelDue = R"({"sandbox": {"dailyWheel": {"due": true, "days": 4}}})";

void SpinTheWheel(Pilot& pilot, double seconds) {
    // The seconds count from when the overlay is up and choose the moment: 3 for the wheel, 9 for
    // its result, by which time the claim button can be tapped.
    pilot.Until("FreeSpinOverlay");
    pilot.Wait(seconds);
}

void OpenSilverBriefcase(Pilot& pilot) {
    pilot.Tap("SHOP");
    pilot.Tap("ShopOverlay.m_briefCaseToggle");
    pilot.Tap("50 DIAMONDS");
    pilot.Until("GachaConfirmOverlay");
}

void BuySilverBriefcase(Pilot& pilot) {
    OpenSilverBriefcase(pilot);
    pilot.Tap("GachaConfirmOverlay.buyButton");
    pilot.Until("GachaOverlay");
}

void GoHome(Pilot& pilot, std::initializer_list<const char*> taps = {}) {
    pilot.Tap("HOME");
    pilot.Until("DesignHomeOverlay");
    // The home overlay can be up while it is still loading, and taps made then could miss their
    // controls.
    pilot.UntilGone("LoadingIndicatorOverlay");
    pilot.Wait(0.5);
    // The taps run in the order given, each on what the one before it opened; an empty list leaves
    // the home as it first appears.
    for (const char* control : taps)
        pilot.Tap(control);
}

/// Its first pieces of the modern style, placed and submitted.
void SubmitModernRoom(Pilot& pilot, int pieces) {
    GoHome(pilot, {"DECORATE"});
    const std::vector<FurnitureClass> kinds = EnumValues<FurnitureClass>();
    // The kinds come in the order of the enum, so 3 pieces means its first three. A number above
    // the count of kinds simply takes them all.
    for (const FurnitureClass kind : kinds | std::views::take(pieces)) {
        // The kind is tapped first to bring up its pieces, then the modern one by its full name.
        // The label of each kind must match the name of its enum value.
        pilot.Tap(EnumName(kind));
        pilot.Tap(DesignHomeManager::Instance()->GetFurnitureFullName(FurnitureType::Modern, kind));
    }
    pilot.Tap("SUBMIT");
    pilot.Until("DesignHomeReward");
}

} // namespace

GALLERY_STAGED_SCREEN(FreeSpinOverlay, wheelDue) {
    SpinTheWheel(pilot, 3);
}

GALLERY_STAGED_SCREEN(FreeSpinOverlay_Result, wheelDue) {
    SpinTheWheel(pilot, 9);
}

GALLERY_STAGED_SCREEN(FreeSpinOverlay_Entries, wheelDue) {
    SpinTheWheel(pilot, 9);
    pilot.Tap("FreeSpinOverlay.m_claimBtn");
    pilot.Wait(2);
}

GALLERY_SCREEN(GachaConfirmOverlay) {
    OpenSilverBriefcase(pilot);
}

GALLERY_SCREEN(GachaOverlay) {
    BuySilverBriefcase(pilot);
    pilot.Until("NEXT");
}

GALLERY_SCREEN(GachaOverlay_Summary) {
    BuySilverBriefcase(pilot);
    // Skipping goes past the single reveals, where the screen above stops at the first NEXT.
    pilot.Tap("SKIP");
}

// Level 65 brings one.
GALLERY_STAGED_SCREEN(MysteryGiftUnlockPopupOverlay, R"({"sandbox": {"player": {"level": 64}}})") {
    Gallery::CollectNextLevel(pilot);
    pilot.Until("MysteryGiftUnlockPopupOverlay");
    pilot.Wait(1);
}

// The level-up's own popup took its place.
GALLERY_STAGED_SCREEN(MysteryGiftOverlay, R"({"sandbox": {"player": {"level": 7}}})") {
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

// A whole modern set, which the veteran has, and the furniture that it won.
GALLERY_SCREEN(DesignHomeReward) {
    SubmitModernRoom(pilot, furnitureClassCount);
    // The verdict comes first, and this tap leads on from it to the reward. The next screen leaves
    // the tap out to stay on the verdict.
    pilot.Tap("Tap to continue");
}

// The fewest pieces that a room takes, as the host first judges them.
GALLERY_SCREEN(DesignHomeReward_Verdict) {
    SubmitModernRoom(pilot, fewestPiecesInADesign);
}

GALLERY_SCREEN(ShareRoomOverlay) {
    GoHome(pilot, {"SHARE"});
}
