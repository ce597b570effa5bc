#include "tools/gallery/Gallery.h"
#include "tools/pilot/SlotsPlay.h"

namespace {

/// Boosters of each kind, and a silver membership.
constexpr const char* boostedAndVip = R"({"sandbox": {"grant": {"cur10": [
    {"type": "BOOSTER", "booster": 0, "hours": 5}, {"type": "BOOSTER", "booster": 1, "hours": 1},
    {"type": "BOOSTER", "booster": 2, "hours": 60}, {"type": "VIP", "metal": "SILVER", "days": 27}]}}})";

void UntilContentHasArrived(Pilot& pilot) {
    pilot.Until("FeaturedContentItem");
    pilot.Wait(1.5);
}

} // namespace

GALLERY_SCREEN(TopBarHUD) {
    UntilContentHasArrived(pilot);
}

// With the free coins taken, so that the button counts down to the next.
GALLERY_STAGED_SCREEN(TopBarHUD_Boosted, boostedAndVip) {
    UntilContentHasArrived(pilot);
    pilot.Tap("Free coins");
    pilot.Tap("No Thanks");
    pilot.UntilGone("VIP Bonus Coins");
}

// Diamonds dropped by a spin, doubled by the booster.
GALLERY_STAGED_SCREEN(ToastNotification, boostedAndVip) {
    SlotsPlay::EnterFromLobby(pilot, Theme::SushiRoll);
    SlotsPlay::Spin(pilot, {{"kind", "lose"}, {"drops", {{"cur4", 10}}}});
    pilot.Until("DIAMONDS EARNED");
    pilot.Wait(0.5);
}

GALLERY_SCREEN(BackMenu) {
    SlotsPlay::EnterFromLobby(pilot, Theme::SushiRoll);
    pilot.Tap("TopBarHUD.menuButton");
}

// On the lobby's own list, swiped until the banner is whole on a narrow screen.
GALLERY_SCREEN(CarouselItem) {
    UntilContentHasArrived(pilot);
    pilot.Swipe("CarouselItem", {-300, 0});
    pilot.Wait(1);
}
