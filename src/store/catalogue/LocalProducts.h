#pragma once

#include "core/Encoding.h"
#include "core/Format.h"
#include "store/catalogue/IAPDataModel.h"

/// The catalogue that holds until the backend sends its own. It is all in this header because the sandbox sells from
/// the same table, and links no game code.
namespace LocalProducts {

inline constexpr auto noTag = "one_pixel";

struct BoosterRow {
    const char* variant;
    const char* subcategory;
    const char* title;
    const char* price;
    int days, hours, index;
};

// A store id cannot be changed, so some no longer tell the duration.
inline constexpr BoosterRow boosters[] = {
    {"2xdiamond.3d", "diamond", "2X Diamond Rate for 2 Days", "2.99", 2, 0, 2},
    {"2xdiamond.7d", "diamond", "2X Diamond Rate for 7 Days", "4.99", 7, 0, 5},
    {"2xdiamond.14d", "diamond", "2X Diamond Rate for 14 Days", "6.99", 14, 0, 8},
    {"2xdrop.3d", "drop", "2X Drop Rate for 2 Days", "2.99", 2, 0, 1},
    {"2xdrop.7d", "drop", "2X Drop Rate for 7 Days", "4.99", 7, 0, 4},
    {"2xdrop.14d", "drop", "2X Drop Rate for 14 Days", "6.99", 14, 0, 7},
    {"2xexp.3d", "xp", "2X Exp Rate for 2 Days", "2.99", 2, 0, 0},
    {"2xexp.7d", "xp", "2X Exp Rate for 7 Days", "4.99", 7, 0, 3},
    {"2xexp.14d", "xp", "2X Exp Rate for 14 Days", "6.99", 14, 0, 6},
    {"autodaub.2d", "bingo", "Bingo Auto Daub for 7 Days", "14.99", 0, 168, 9},
    {"autodaub.7d", "bingo", "Bingo Auto Daub for 14 Days", "24.99", 0, 336, 10},
};

struct PackRow {
    std::string_view tier;
    const char* price;
    int64_t regular;
    int bonusPercent;
    int64_t chips;
    int index;
    const char* tag = noTag;
};

// "tier4" is golden tickets.
inline constexpr PackRow packs[] = {
    {"default", "4.99", 5'000'000, 0, 5'000'000, 0},
    {"default", "9.99", 10'000'000, 10, 11'000'000, 1, "iap_tag_limited_time"},
    {"default", "19.99", 20'000'000, 20, 24'000'000, 2},
    {"default", "49.99", 50'000'000, 30, 65'000'000, 3},
    {"default", "99.99", 100'000'000, 50, 150'000'000, 4, "iap_tag_best_deal"},
    {"starter", "2.99", 3'000'000, 0, 3'000'000, 0},
    {"starter", "6.99", 7'000'000, 79, 12'500'000, 1},
    {"starter", "14.99", 15'000'000, 100, 30'000'000, 2},
    {"tier1", "4.99", 10'000'000, 0, 10'000'000, 0},
    {"tier1", "9.99", 20'000'000, 10, 22'000'000, 1, "iap_tag_limited_time"},
    {"tier1", "19.99", 40'000'000, 20, 48'000'000, 2},
    {"tier1", "49.99", 100'000'000, 30, 130'000'000, 3},
    {"tier1", "99.99", 200'000'000, 50, 300'000'000, 4, "iap_tag_best_deal"},
    {"tier2", "4.99", 250'000'000, 0, 250'000'000, 0},
    {"tier2", "9.99", 500'000'000, 10, 550'000'000, 1, "iap_tag_limited_time"},
    {"tier2", "19.99", 1'000'000'000, 20, 1'200'000'000, 2},
    {"tier2", "49.99", 2'500'000'000, 30, 3'250'000'000, 3},
    {"tier2", "99.99", 5'000'000'000, 50, 7'500'000'000, 4, "iap_tag_best_deal"},
    {"tier3", "4.99", 5'000'000, 140, 12'000'000, 0},
    {"tier3", "9.99", 10'000'000, 260, 36'000'000, 1, "iap_tag_hot"},
    {"tier3", "19.99", 20'000'000, 300, 80'000'000, 2},
    {"tier3", "49.99", 50'000'000, 380, 240'000'000, 3},
    {"tier3", "99.99", 100'000'000, 500, 600'000'000, 4, "iap_tag_best_deal"},
    {"tier4", "4.99", 5, 0, 5, 0},
    {"tier4", "9.99", 10, 20, 12, 1, "iap_tag_hot"},
    {"tier4", "19.99", 20, 50, 30, 2},
    {"tier4", "49.99", 50, 75, 80, 3},
    {"tier4", "99.99", 100, 100, 200, 4, "iap_tag_best_deal"},
};

struct PassRow {
    std::string_view family;
    const char* metal;
    const char* variant;
    const char* price;
    int days, index;
};

inline constexpr PassRow passes[] = {
    {"vip", "bronze", "7d", "6.99", 7, 0},        {"vip", "bronze", "30d", "24.99", 30, 1},
    {"vip", "silver", "7d", "9.99", 7, 2},        {"vip", "silver", "30d", "29.99", 30, 3},
    {"vip", "gold", "7d", "14.99", 7, 4},         {"vip", "gold", "30d", "39.99", 30, 5},
    {"vip", "base", "7d", "4.99", 7, 0},          {"vip", "base", "30d", "19.99", 30, 1},
    {"viprenewal", "base", "7d", "4.99", 7, 0},   {"viprenewal", "base", "30d", "19.99", 30, 1},
    {"vipstarter", "base", "7d", "1.99", 2, 0},   {"vipstarter", "base", "30d", "7.99", 7, 1},
    {"viprenewal", "bronze", "7d", "4.99", 7, 0}, {"viprenewal", "bronze", "30d", "19.99", 30, 1},
    {"viprenewal", "silver", "7d", "8.99", 7, 2}, {"viprenewal", "silver", "30d", "24.99", 30, 3},
    {"viprenewal", "gold", "7d", "11.99", 7, 4},  {"viprenewal", "gold", "30d", "34.99", 30, 5},
    {"vipstarter", "bronze", "7d", "1.99", 2, 0}, {"vipstarter", "bronze", "30d", "7.99", 7, 1},
    {"vipstarter", "silver", "7d", "3.99", 2, 2}, {"vipstarter", "silver", "30d", "11.99", 7, 3},
    {"vipstarter", "gold", "7d", "24.99", 7, 4},  {"vipstarter", "gold", "30d", "49.99", 30, 5},
};

inline std::string RecordId(std::string_view name) {
    std::string id = Encoding::ToHex(Encoding::Sha256(name)).substr(0, 32);
    for (const size_t dash : {8, 13, 18, 23})
        id.insert(dash, "-");
    return id;
}

inline std::string Capitalised(std::string_view word) {
    return word.empty() ? "" : Text::ToUpper(word.substr(0, 1)) + std::string(word.substr(1));
}

inline IAPDataModel ForMoney(const std::string& name, const char* category, const char* subcategory, std::string title,
                             const char* price, IAPContentDataDataModel data, const char* tag = noTag) {
    data.image = Format("image/shop/{0}.png", tag);
    const std::string storeId = "net.brivanacasino." + name;
    return {RecordId(storeId), storeId, "", category, subcategory, std::move(title), price, "usd", {{data}}};
}

inline IAPDataModel ProductOf(const BoosterRow& row) {
    return ForMoney(Format("booster.{0}", row.variant), "booster", row.subcategory, row.title, row.price,
                    {.days = row.days, .index = row.index, .hours = row.hours});
}

inline IAPDataModel ProductOf(const PackRow& row) {
    return ForMoney(Format("coins.{0}.{1}", row.tier, Text::Replace(row.price, ".", "")), "chips", "buychips",
                    Format("${0} Worth of {1}", row.price, row.tier == "tier4" ? "Golden Tickets" : "Coins"), row.price,
                    {.index = row.index, .bonus_pct = row.bonusPercent, .chips = row.chips, .regular = row.regular},
                    row.tag);
}

inline IAPDataModel ProductOf(const PassRow& row) {
    const char* kind = row.family == "viprenewal" ? " Renewal" : row.family == "vipstarter" ? " Starter" : "";
    return ForMoney(Format("{0}.{1}.{2}", row.family, row.metal, row.variant), "vip", row.metal,
                    Format("VIP {0}{1} for {2} Days", Capitalised(row.metal), kind, row.days), row.price,
                    {.days = row.days, .index = row.index});
}

inline IAPDataModel Briefcase(const std::string& metal, const char* price, const char* currency) {
    const std::string key = "briefcase-" + metal;
    return {key, "", key, "briefcase", metal, Capitalised(metal) + " Briefcase", price, currency};
}

inline IAPDataModel GoldenTicket() {
    return {RecordId("Bingo P Card"), "", "PRODUCT", "cards", "p", "Bingo P Card", "1000", "cur4"};
}

inline std::vector<IAPDataModel> All() {
    std::vector<IAPDataModel> products;
    const auto add = [&](const auto& rows) {
        for (const auto& row : rows)
            products.push_back(ProductOf(row));
    };
    add(boosters);
    add(packs);
    add(passes);
    products.insert(products.end(), {Briefcase("bronze", "2000000", "cur3"), Briefcase("gold", "100", "cur4"),
                                     Briefcase("silver", "50", "cur4"), GoldenTicket()});
    return products;
}

} // namespace LocalProducts
