#include "store/legacy/CouponOverlay.h"
#include "store/legacy/FreeCoinsOverlay.h"
#include "tools/gallery/Gallery.h"

namespace {

/// By the top bar's button, and then the tab's, if any.
void OpenShop(Pilot& pilot, const std::string& toggle = {}) {
    pilot.Tap("SHOP");
    if (!toggle.empty()) pilot.Tap("ShopOverlay." + toggle);
}

} // namespace

GALLERY_SCREEN(ShopOverlay) {
    OpenShop(pilot);
}

GALLERY_SCREEN(ShopOverlay_FreeCoins) {
    OpenShop(pilot, "m_freeCoinsToggle");
}

GALLERY_SCREEN(ShopOverlay_Briefcases) {
    OpenShop(pilot, "m_briefCaseToggle");
}

// Experience for 51 hours, drops for 5.
GALLERY_STAGED_SCREEN(ShopOverlay_Boosters, R"({"sandbox": {"grant": {"cur10": [
    {"type": "BOOSTER", "booster": 0, "hours": 51}, {"type": "BOOSTER", "booster": 1, "hours": 5}]}}})") {
    OpenShop(pilot, "m_boosterToggle");
}

GALLERY_SCREEN(ShopOverlay_Tickets) {
    OpenShop(pilot, "m_creditsToggle");
}

GALLERY_SCREEN(ShopOverlay_Vip) {
    OpenShop(pilot, "m_vipToggle");
}

GALLERY_STAGED_SCREEN(ShopOverlay_VipMember,
                      R"({"sandbox": {"grant": {"cur10": [{"type": "VIP", "metal": "SILVER", "days": 12}]}}})") {
    OpenShop(pilot, "m_vipToggle");
}

GALLERY_STAGED_SCREEN(ShopOverlay_VipUpgrade,
                      R"({"sandbox": {"grant": {"cur10": [{"type": "VIP", "metal": "BASE", "days": 12}]}}})") {
    OpenShop(pilot, "m_vipToggle");
    pilot.Tap("UPGRADE");
}

// The game no longer offers coupons.
GALLERY_SCREEN(CouponOverlay) {
    CouponOverlay::Instance()->Open();
}

// The shop's own tab took its place.
GALLERY_SCREEN(FreeCoinsOverlay) {
    FreeCoinsOverlay::Instance()->Open();
}
