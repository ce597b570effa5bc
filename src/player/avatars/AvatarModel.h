#pragma once

#include "engine/Sprite.h"
#include "store/catalogue/CataloguePrice.h"

#include <vector>

/// One avatar of the catalogue.
struct AvatarModel {
    /// The title of the entry that stands for the signed-in account's own picture.
    static constexpr const char* accountTitle = "default";

    std::string ProductId;
    CataloguePrice Price;
    /// "free", "chips" or "usd".
    std::string Currency;
    /// The picture's path in the public storage; for the account's own picture, its whole address.
    std::string AvatarString;
    std::string Title;
    std::string Description;
    /// Empty until the picker has downloaded it.
    Sprite AvatarSprite;
};

/// In the order of filing, each title at most once.
using AvatarList = std::vector<std::shared_ptr<AvatarModel>>;
