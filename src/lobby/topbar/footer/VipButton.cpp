/*
 * Chooses the crest on the VIP button and whether a lock covers it, from the player's membership
 * and what the store offers.
 */
#include "lobby/topbar/footer/VipButton.h"

#include "player/PlayerDataManager.h"
#include "store/IAPManager.h"

void VipButton::Refresh() {
    const auto player = PlayerDataManager::Instance();
    const auto store = IAPManager::Instance();
    // A player who is already VIP keeps the button even when the store does not show VIP.
    if (!store->ShowVIP && !player->IsVIP()) return SetActive(false);

    const bool isMember = player->IsVIPOfMetalOrHigher(VIPType::BASE);
    const VIPType offered = store->ShowMetalVIP ? VIPType::GOLD : VIPType::BASE;
    // Metals above GOLD use the GOLD crest, so the sprite list must follow the enum's order and
    // needs no entry beyond GOLD.
    const VIPType metal = isMember ? std::min(player->VIPMetal(), VIPType::GOLD) : offered;
    vipImage.SetSprite(vipTypeSprite[static_cast<size_t>(metal)]);
    vipLock.SetActive(!isMember);
}
