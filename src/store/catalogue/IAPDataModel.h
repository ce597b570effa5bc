#pragma once

#include "core/Amount.h"
#include "core/Model.h"
#include "core/Text.h"
#include "store/catalogue/CataloguePrice.h"

struct IAPContentDataDataModel {
    /// The corner tag, in public storage.
    std::string image;
    Count<int> days;
    /// The order within a family.
    Count<int> index;
    Count<int> bonus_pct;
    /// Coins or golden tickets, the bonus included.
    Amount<int64_t> chips;
    Amount<int64_t> regular;
    /// Wins over `days` when positive.
    Count<int> hours;
    JSON_FIELDS(image, days, index, bonus_pct, chips, regular, hours)
};

struct IAPContentDataModel {
    /// Whether the player can see what it gives: a product of which one figure cannot be read is not offered.
    bool Readable() const {
        return !data.days.Spoilt() && !data.index.Spoilt() && !data.bonus_pct.Spoilt() && !data.chips.Spoilt() &&
               !data.regular.Spoilt() && !data.hours.Spoilt();
    }

    IAPContentDataDataModel data;
    JSON_FIELDS(data)
};

struct IAPDataModel {
    bool IsOfType(std::string_view fragment) const { return Text::Contains(product_id, fragment); }
    /// For a product that is paid for in coins or diamonds: spoilt where the price is no whole number of them, for
    /// such a product is not sold.
    Amount<int64_t> Cost() const { return price.Whole(); }
    /// Whether it can be offered: its price reads, in dollars for what the store sells and in coins or diamonds for the
    /// rest, and so does all that it gives.
    bool Readable() const {
        const bool isPriced = product_id.empty() ? !price.Whole().Spoilt() : !price.Dollars().Spoilt();
        return isPriced && (!content || content->Readable());
    }

    /// The backend's.
    std::string id;
    /// The store's; empty for what is bought with coins or diamonds.
    std::string product_id;
    std::string sortKey;
    std::string category;
    std::string subcategory;
    std::string title;
    CataloguePrice price;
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
