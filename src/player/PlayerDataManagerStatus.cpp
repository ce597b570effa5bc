/*
 * Answers questions about boosters, VIP membership and tier from the player's record. Time limits
 * are compared with the UTC clock at each call, so a status lapses without anything being reset.
 * Tiers and metals are turned into positions in the sprite lists.
 */
#include "engine/world/Clock.h"
#include "player/PlayerDataManager.h"
#include "services/settings/RemoteSettings.h"
#include "store/IAPManager.h"

// Without a bingo block the earliest date stands in, which HasAutoDaubBooster reads as expired.
DateTime PlayerDataManager::BingoAutoDaubBoosterExpirationDate() const {
    return player.boosters.bingo ? player.boosters.bingo->autodaub.expiresDate : DateTime::MinValue();
}

void PlayerDataManager::SetBingoAutoDaubBoosterExpirationDate(DateTime date) {
    if (!player.boosters.bingo) player.boosters.bingo.emplace();
    player.boosters.bingo->autodaub.expiresDate = date;
}

bool PlayerDataManager::HasAutoDaubBooster() const {
    if (BingoAutoDaubBoosterExpirationDate() > Clock::UtcNow()) return true;
    // The membership counts only while the remote setting allows it.
    return RemoteSettings::VIPGivesAutoDaub() && IsVIPOfMetalOrHigher(VIPType::SILVER);
}

void PlayerDataManager::SetVIPExpirationDate(DateTime date) {
    player.playerVIP.endDate = date;
    if (const auto store = IAPManager::Instance()) store->RefreshShowMetalVIP();
}

// Goes by the end date alone; the metal is not looked at.
bool PlayerDataManager::IsVIP() const {
    return player.playerVIP.endDate >= Clock::UtcNow();
}

// Position 0 serves NONE and values outside the enum. The rest are shifted by one, from BASE at 1
// to GOLD at 4, so the list needs five sprites.
Sprite PlayerDataManager::GetVIPAvatarRing(VIPType vipTier) const {
    const bool known = vipTier >= VIPType::NONE && vipTier <= VIPType::GOLD;
    return avatarRingSprites.at(known ? static_cast<int>(vipTier) + 1 : 0);
}

bool PlayerDataManager::IsHigherTier() const {
    return player.playerTier == "highLimit" || player.playerTier == "highRoller";
}

// An empty tier means the player's own. Names that are not recognised give 0, so the tier sprite
// lists need three entries.
int PlayerDataManager::GetTierIndex(std::string_view tier) const {
    if (tier.empty()) tier = player.playerTier;
    if (tier == "highLimit" || tier == "HIGH_LIMIT") return 1;
    if (tier == "highRoller" || tier == "HIGH_ROLLER") return 2;
    return 0;
}

Sprite PlayerDataManager::GetTierIcon(std::string_view tier) const {
    return tierIconSprites.at(GetTierIndex(tier));
}

Sprite PlayerDataManager::GetTierClaimButton() const {
    return tierClaimButtonSprites.at(GetTierIndex());
}
