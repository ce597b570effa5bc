#pragma once

#include "shell/bases/NonMonoManager.h"

#include <map>
#include <optional>

namespace TarvelClient {
class TarvelCallbackReturn;
}

struct ShopTierData {
    float Multiplier = 0;
    /// The coins at which a player outgrows the tier.
    uint64_t Promotion = 0;
};

/// The numbered shop tiers of the legacy backend.
class SettingsManager : public NonMonoManager<SettingsManager> {
public:
    void ShopTierCallback(const TarvelClient::TarvelCallbackReturn& p_callback);
    std::optional<ShopTierData> GetShopTierData(int p_tier) const;
    /// Moves the player up to the first tier that their coins have not outgrown.
    void ResolveShopTier() const;

private:
    std::map<int, ShopTierData> m_shopTierData;
};
