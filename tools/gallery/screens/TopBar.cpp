#include "engine/Template.h"
#include "engine/world/Clock.h"
#include "engine/world/Scenes.h"
#include "lobby/news/CarouselItem.h"
#include "lobby/news/InAppContentDataManager.h"
#include "lobby/topbar/FreeCoinsButton.h"
#include "lobby/topbar/TopBarHUD.h"
#include "player/PlayerDataManager.h"
#include "shell/support/Profile.h"
#include "tools/gallery/Gallery.h"

namespace {

void EnterMode(GameMode mode) {
    Profile::SetGameMode(mode);
    TopBarHUD::Instance()->UpdateMode();
}

void WaitForFreeCoins(int64_t speedUpMilliseconds) {
    PlayerDataManager::Instance()->SetFreeCoinLobbyTimeRemaining(754'000);
    PlayerDataManager::Instance()->SetFreeCoinLobbySpeedUpTimeRemaining(speedUpMilliseconds);
    TopBarHUD::Instance()->m_freeCoinsButton->UpdateFreeCoins();
}

void StartBoostersAndVip() {
    const auto player = PlayerDataManager::Instance();
    const auto bar = TopBarHUD::Instance();
    const DateTime now = Clock::UtcNow();
    player->SetXPBoosterExpirationDate(now.AddHours(5.5));
    player->SetDropBoosterExpirationDate(now.AddMinutes(42));
    player->SetDiamondBoosterExpirationDate(now.AddDays(2.5));
    player->SetVIPMetal(VIPType::SILVER);
    player->SetVIPExpirationDate(now.AddDays(27));
    bar->UpdateXPBooster(now);
    bar->UpdateDropBooster(now);
    bar->UpdateDiamondBooster(now);
    bar->UpdateVIP(now);
}

void UntilContentHasArrived(Pilot& pilot) {
    EnterMode(GameMode::Standby);
    pilot.Until("FeaturedContentItem");
    pilot.Wait(1.5);
}

} // namespace

GALLERY_SCREEN(TopBarHUD) {
    UntilContentHasArrived(pilot);
}

GALLERY_SCREEN(TopBarHUD_Boosted) {
    UntilContentHasArrived(pilot);
    StartBoostersAndVip();
    WaitForFreeCoins(0);
    TopBarHUD::Instance()->UpdateAllUnreadIndicators(true, 2, true, 150, true, 1);
}

GALLERY_SCREEN(ToastNotification) {
    WaitForFreeCoins(60'000);
    PlayerDataManager::Instance()->AddDiamonds(10);
    StartBoostersAndVip();
    TopBarHUD::Instance()->SpawnDiamondWithToast(10);
    pilot.Wait(0.8);
}

GALLERY_SCREEN(BackMenu) {
    EnterMode(GameMode::Slots);
    TopBarHUD::Instance()->OnClickBackMenu();
}

GALLERY_SCREEN(CarouselItem) {
    UntilContentHasArrived(pilot);
    float left = 700;
    for (const FeaturedDataModel& record : InAppContentDataManager::Instance()->CarouselContent()) {
        const auto banner = Instantiate<CarouselItem>(Scenes::Persistent());
        banner->GetNode().Set("x", std::exchange(left, left + 680));
        banner->GetNode().Set("y", 200);
        banner->Init(record);
    }
}
