/*
 * Keeps a table of shop tiers filled from a backend reply and uses it to move the player up as
 * their coins grow. ShopTierCallback fills the map, which GetShopTierData and ResolveShopTier then
 * read. While the map is empty, lookups find nothing and the player's tier stays as it is.
 */
#include "store/legacy/SettingsManager.h"

#include "backend/legacy/replies/TarvelCallbackReturn.h"
#include "player/PlayerDataManager.h"

using TarvelClient::TarvelCallbackReturn;

// A tier number already in the map keeps its first figures, since try_emplace does not overwrite.
void SettingsManager::ShopTierCallback(const TarvelCallbackReturn& p_callback) {
    if (p_callback.HasError() || !Member(p_callback.Entries(), "items").is_array()) return;
    for (const TarvelCallbackReturn& item : p_callback.GetItems())
        m_shopTierData.try_emplace(item.Get<int>("tier"), item.Get<float>("multiplier"),
                                   item.Get<uint64_t>("promotion"));
}

std::optional<ShopTierData> SettingsManager::GetShopTierData(int p_tier) const {
    const auto tier = m_shopTierData.find(p_tier);
    return tier == m_shopTierData.end() ? std::nullopt : std::optional(tier->second);
}

void SettingsManager::ResolveShopTier() const {
    const auto player = PlayerDataManager::Instance();
    const auto count = static_cast<int>(m_shopTierData.size());
    // A tier that the record spoilt is kept: no tier can be told to be past it.
    const std::optional<int> held = player->ShopTier().Number();
    if (!held) return;
    if (count > 0 && *held >= count) return player->SetShopTier(count);
    // With promotions of 100, 500 and 1000, a player on tier 2 with 600 coins has outgrown 500 and
    // moves to tier 3.
    for (int tier = std::max(1, *held); tier <= count; ++tier)
        if (const auto data = GetShopTierData(tier); data && player->Coins() < data->Promotion)
            return player->SetShopTier(tier);
}
