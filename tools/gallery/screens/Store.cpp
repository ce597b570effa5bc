#include "engine/world/Clock.h"
#include "player/PlayerDataManager.h"
#include "store/legacy/CouponOverlay.h"
#include "store/legacy/FreeCoinsOverlay.h"
#include "store/shop/ShopOverlay.h"
#include "tools/gallery/Gallery.h"

namespace {

void OpenShop(const char* tab) {
    ShopOverlay::Instance()->OpenTab(tab, "");
}

void OpenAsMember(VIPType metal) {
    PlayerDataManager::Instance()->SetVIPMetal(metal);
    PlayerDataManager::Instance()->SetVIPExpirationDate(Clock::UtcNow().AddDays(12));
    OpenShop("vip");
}

} // namespace

GALLERY_SCREEN(ShopOverlay) {
    OpenShop("coins");
}

GALLERY_SCREEN(ShopOverlay_FreeCoins) {
    OpenShop("freecoins");
}

GALLERY_SCREEN(ShopOverlay_Briefcases) {
    OpenShop("briefcase");
}

GALLERY_SCREEN(ShopOverlay_Boosters) {
    PlayerDataManager::Instance()->SetXPBoosterExpirationDate(Clock::UtcNow().AddHours(51));
    PlayerDataManager::Instance()->SetDropBoosterExpirationDate(Clock::UtcNow().AddMinutes(308));
    OpenShop("booster");
}

GALLERY_SCREEN(ShopOverlay_Tickets) {
    OpenShop("credits");
}

GALLERY_SCREEN(ShopOverlay_Vip) {
    OpenShop("vip");
}

GALLERY_SCREEN(ShopOverlay_VipMember) {
    OpenAsMember(VIPType::SILVER);
}

GALLERY_SCREEN(ShopOverlay_VipUpgrade) {
    OpenAsMember(VIPType::BASE);
    pilot.Tap("UPGRADE");
}

GALLERY_SCREEN(CouponOverlay) {
    CouponOverlay::Instance()->Open();
}

GALLERY_SCREEN(FreeCoinsOverlay) {
    FreeCoinsOverlay::Instance()->Open();
}
