#include "player/PlayerDataManager.h"
#include "player/collections/CollectiblesManager.h"
#include "player/collections/CollectionOverlay.h"
#include "player/levels/LevelUpOverlay.h"
#include "player/levels/PlayerTierUpPopupOverlay.h"
#include "player/levels/PromptVIPOverlay.h"
#include "player/levels/SpecialOfferOverlay.h"
#include "player/levels/VIPTableOverlay.h"
#include "tools/gallery/Gallery.h"

GALLERY_SCREEN(LevelUpOverlay) {
    pilot.Stage(R"({"marketing": {"settings": {"LevelUpDoublePromptEnable": "false"}}})");
    LevelUpOverlay::Instance()->Open({.cur3 = 1'250'000, .cur4 = 18, .doubleRewards = true, .newLevel = 27}, {}, {});
}

GALLERY_SCREEN(PlayerTierUpPopupOverlay) {
    PlayerDataManager::Instance()->SetPlayerTier("highLimit");
    PlayerTierUpPopupOverlay::Instance()->Open();
}

GALLERY_SCREEN(SpecialOfferOverlay) {
    SpecialOfferOverlay::Instance()->OpenWithGift({.drop = {{.level = 8, .boostDurationHours = 2}}});
    pilot.Wait(2);
}

GALLERY_SCREEN(PromptVIPOverlay) {
    PromptVIPOverlay::Instance()->Open("WELCOME BACK!", VIPType::GOLD, 12, {});
}

GALLERY_SCREEN(PromptVIPOverlay_Expired) {
    PromptVIPOverlay::Instance()->OpenExpire(VIPType::SILVER, {});
}

GALLERY_SCREEN(VIPTableOverlay) {
    VIPTableOverlay::Instance()->Open();
}

GALLERY_SCREEN(CollectionOverlay) {
    const auto collectibles = CollectiblesManager::Instance();
    const RoutineHandle refresh = collectibles->StartRoutine(collectibles->UpdateCollectiblesRoutine());
    pilot.Until("the collections have arrived", [&] { return !refresh; });
    CollectionOverlay::Instance()->Open();
}

GALLERY_SCREEN(CollectionOverlay_WithoutRewards) {
    CollectionOverlay::Instance()->Open();
}
