#pragma once

#include "core/Amount.h"
#include "core/Model.h"
#include "core/Text.h"

struct IAPContentDataDataModel {
    /// The corner tag, in public storage.
    std::string image;
    int days = 0;
    /// The order within a family.
    int index = 0;
    int bonus_pct = 0;
    /// Coins or golden tickets, the bonus included.
    Amount<int64_t> chips;
    Amount<int64_t> regular;
    /// Wins over `days` when positive.
    int hours = 0;
    JSON_FIELDS(image, days, index, bonus_pct, chips, regular, hours)
};

struct IAPContentDataModel {
    /// Whether the player can see what it gives: a product whose coins cannot be read is not offered.
    bool Readable() const { return !data.chips.Spoilt() && !data.regular.Spoilt(); }

    IAPContentDataDataModel data;
    JSON_FIELDS(data)
};

struct IAPDataModel {
    bool IsOfType(std::string_view fragment) const { return Text::Contains(product_id, fragment); }
    /// For a product that is paid for in coins or diamonds: spoilt where the price is no number of coins or diamonds
    /// (none below zero), for such a product is not sold.
    Amount<int64_t> Cost() const {
        const auto cost = Text::Parse<int64_t>(price);
        return cost && *cost >= 0 ? Amount<int64_t>(*cost) : Amount<int64_t>::Unreadable();
    }

    /// The backend's.
    std::string id;
    /// The store's; empty for what is bought with coins or diamonds.
    std::string product_id;
    std::string sortKey;
    std::string category;
    std::string subcategory;
    std::string title;
    std::string price;
    /// "usd", "cur3" or "cur4".
    std::string currency;
    std::optional<IAPContentDataModel> content;
    /// Some replies name `id` so.
    std::optional<std::string> productId;
    JSON_FIELDS(id, product_id, sortKey, category, subcategory, title, price, currency, content, productId)
};

struct IAPConfigModel {
    std::string shopTier;
    JSON_FIELDS(shopTier)
};

struct IAPResponseModel {
    std::vector<IAPDataModel> items;
    IAPConfigModel config;
    JSON_FIELDS(items, config)
};
