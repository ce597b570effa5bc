/*
 * Expands compact tables of boosters, packs and passes into IAPDataModel records. All walks the
 * tables, the ProductOf overload for each row type works out titles and contents, and ForMoney
 * fills in what products sold for dollars share. Briefcases and the golden ticket are built apart,
 * without a store id, because they cost coins or diamonds. Some titles, subcategories and kinds
 * are read from the words of the store id, so the form of an id matters as well as its uniqueness.
 * Nothing is cached: each call to All builds a new list.
 */
#pragma once

#include "core/Encoding.h"
#include "core/Format.h"
#include "core/Text.h"
#include "store/catalogue/IAPDataModel.h"

/// The catalogue that holds until the backend sends its own. It is all in this header because the sandbox sells from
/// the same table, and links no game code.
namespace LocalProducts {

// The image for products without a corner tag, so that the field is filled for everything sold for
// dollars.
inline constexpr auto noTag = "image/shop/one_pixel.png";

// The title is fixed text, so it has to be changed together with the duration.
struct BoosterRow {
    const char* storeId;
    const char* subcategory;
    const char* title;
    const char* price;
    // A row gives its duration in days or in hours and leaves the other at 0; the auto daub rows
    // use hours, 168 for 7 days. The index runs through the whole table, not through each
    // subcategory: the 2-day boosters take 0 to 2, the 7-day ones 3 to 5.
    int days, hours, index;
};

// A store id cannot be changed, so some no longer tell the duration, and none follows a change of price.
inline constexpr BoosterRow boosters[] = {
    {"net.brivanacasino.booster.2xdiamond.3d", "diamond", "2X Diamond Rate for 2 Days", "2.99", 2, 0, 2},
    {"net.brivanacasino.booster.2xdiamond.7d", "diamond", "2X Diamond Rate for 7 Days", "4.99", 7, 0, 5},
    {"net.brivanacasino.booster.2xdiamond.14d", "diamond", "2X Diamond Rate for 14 Days", "6.99", 14, 0, 8},
    {"net.brivanacasino.booster.2xdrop.3d", "drop", "2X Drop Rate for 2 Days", "2.99", 2, 0, 1},
    {"net.brivanacasino.booster.2xdrop.7d", "drop", "2X Drop Rate for 7 Days", "4.99", 7, 0, 4},
    {"net.brivanacasino.booster.2xdrop.14d", "drop", "2X Drop Rate for 14 Days", "6.99", 14, 0, 7},
    {"net.brivanacasino.booster.2xexp.3d", "xp", "2X Exp Rate for 2 Days", "2.99", 2, 0, 0},
    {"net.brivanacasino.booster.2xexp.7d", "xp", "2X Exp Rate for 7 Days", "4.99", 7, 0, 3},
    {"net.brivanacasino.booster.2xexp.14d", "xp", "2X Exp Rate for 14 Days", "6.99", 14, 0, 6},
    {"net.brivanacasino.booster.autodaub.2d", "bingo", "Bingo Auto Daub for 7 Days", "14.99", 0, 168, 9},
    {"net.brivanacasino.booster.autodaub.7d", "bingo", "Bingo Auto Daub for 14 Days", "24.99", 0, 336, 10},
};

// The total in chips is written out, not computed, so it must be changed along with regular or
// bonusPercent: 10'000'000 with 10 percent is 11'000'000. The percentage can be rounded, as with
// 79 for 7'000'000 raised to 12'500'000. The amounts need 64 bits, since the largest is
// 7'500'000'000.
struct PackRow {
    std::string_view storeId;
    const char* price;
    int64_t regular;
    int bonusPercent;
    int64_t chips;
    // Starts again at 0 for each group of packs, such as "starter" or "tier1".
    int index;
    const char* tag = noTag;
};

// "tier4" is golden tickets.
inline constexpr PackRow packs[] = {
    {"net.brivanacasino.coins.default.499", "4.99", 5'000'000, 0, 5'000'000, 0},
    {"net.brivanacasino.coins.default.999", "9.99", 10'000'000, 10, 11'000'000, 1,
     "image/shop/iap_tag_limited_time.png"},
    {"net.brivanacasino.coins.default.1999", "19.99", 20'000'000, 20, 24'000'000, 2},
    {"net.brivanacasino.coins.default.4999", "49.99", 50'000'000, 30, 65'000'000, 3},
    {"net.brivanacasino.coins.default.9999", "99.99", 100'000'000, 50, 150'000'000, 4,
     "image/shop/iap_tag_best_deal.png"},
    {"net.brivanacasino.coins.starter.299", "2.99", 3'000'000, 0, 3'000'000, 0},
    {"net.brivanacasino.coins.starter.699", "6.99", 7'000'000, 79, 12'500'000, 1},
    {"net.brivanacasino.coins.starter.1499", "14.99", 15'000'000, 100, 30'000'000, 2},
    {"net.brivanacasino.coins.tier1.499", "4.99", 10'000'000, 0, 10'000'000, 0},
    {"net.brivanacasino.coins.tier1.999", "9.99", 20'000'000, 10, 22'000'000, 1, "image/shop/iap_tag_limited_time.png"},
    {"net.brivanacasino.coins.tier1.1999", "19.99", 40'000'000, 20, 48'000'000, 2},
    {"net.brivanacasino.coins.tier1.4999", "49.99", 100'000'000, 30, 130'000'000, 3},
    {"net.brivanacasino.coins.tier1.9999", "99.99", 200'000'000, 50, 300'000'000, 4,
     "image/shop/iap_tag_best_deal.png"},
    {"net.brivanacasino.coins.tier2.499", "4.99", 250'000'000, 0, 250'000'000, 0},
    {"net.brivanacasino.coins.tier2.999", "9.99", 500'000'000, 10, 550'000'000, 1,
     "image/shop/iap_tag_limited_time.png"},
    {"net.brivanacasino.coins.tier2.1999", "19.99", 1'000'000'000, 20, 1'200'000'000, 2},
    {"net.brivanacasino.coins.tier2.4999", "49.99", 2'500'000'000, 30, 3'250'000'000, 3},
    {"net.brivanacasino.coins.tier2.9999", "99.99", 5'000'000'000, 50, 7'500'000'000, 4,
     "image/shop/iap_tag_best_deal.png"},
    {"net.brivanacasino.coins.tier3.499", "4.99", 5'000'000, 140, 12'000'000, 0},
    {"net.brivanacasino.coins.tier3.999", "9.99", 10'000'000, 260, 36'000'000, 1, "image/shop/iap_tag_hot.png"},
    {"net.brivanacasino.coins.tier3.1999", "19.99", 20'000'000, 300, 80'000'000, 2},
    {"net.brivanacasino.coins.tier3.4999", "49.99", 50'000'000, 380, 240'000'000, 3},
    {"net.brivanacasino.coins.tier3.9999", "99.99", 100'000'000, 500, 600'000'000, 4,
     "image/shop/iap_tag_best_deal.png"},
    {"net.brivanacasino.coins.tier4.499", "4.99", 5, 0, 5, 0},
    {"net.brivanacasino.coins.tier4.999", "9.99", 10, 20, 12, 1, "image/shop/iap_tag_hot.png"},
    {"net.brivanacasino.coins.tier4.1999", "19.99", 20, 50, 30, 2},
    {"net.brivanacasino.coins.tier4.4999", "49.99", 50, 75, 80, 3},
    {"net.brivanacasino.coins.tier4.9999", "99.99", 100, 100, 200, 4, "image/shop/iap_tag_best_deal.png"},
};

struct PassRow {
    std::string_view storeId;
    const char* price;
    int days, index;
};

// The days given are those of the row, not of the store id: "vipstarter.base.7d" gives 2 days.
// Title and content both take the row's figure, so they agree.
inline constexpr PassRow passes[] = {
    {"net.brivanacasino.vip.bronze.7d", "6.99", 7, 0},
    {"net.brivanacasino.vip.bronze.30d", "24.99", 30, 1},
    {"net.brivanacasino.vip.silver.7d", "9.99", 7, 2},
    {"net.brivanacasino.vip.silver.30d", "29.99", 30, 3},
    {"net.brivanacasino.vip.gold.7d", "14.99", 7, 4},
    {"net.brivanacasino.vip.gold.30d", "39.99", 30, 5},
    {"net.brivanacasino.vip.base.7d", "4.99", 7, 0},
    {"net.brivanacasino.vip.base.30d", "19.99", 30, 1},
    {"net.brivanacasino.viprenewal.base.7d", "4.99", 7, 0},
    {"net.brivanacasino.viprenewal.base.30d", "19.99", 30, 1},
    {"net.brivanacasino.vipstarter.base.7d", "1.99", 2, 0},
    {"net.brivanacasino.vipstarter.base.30d", "7.99", 7, 1},
    {"net.brivanacasino.viprenewal.bronze.7d", "4.99", 7, 0},
    {"net.brivanacasino.viprenewal.bronze.30d", "19.99", 30, 1},
    {"net.brivanacasino.viprenewal.silver.7d", "8.99", 7, 2},
    {"net.brivanacasino.viprenewal.silver.30d", "24.99", 30, 3},
    {"net.brivanacasino.viprenewal.gold.7d", "11.99", 7, 4},
    {"net.brivanacasino.viprenewal.gold.30d", "34.99", 30, 5},
    {"net.brivanacasino.vipstarter.bronze.7d", "1.99", 2, 0},
    {"net.brivanacasino.vipstarter.bronze.30d", "7.99", 7, 1},
    {"net.brivanacasino.vipstarter.silver.7d", "3.99", 2, 2},
    {"net.brivanacasino.vipstarter.silver.30d", "11.99", 7, 3},
    {"net.brivanacasino.vipstarter.gold.7d", "24.99", 7, 4},
    {"net.brivanacasino.vipstarter.gold.30d", "49.99", 30, 5},
};

// Makes a stable id in the shape of a UUID from the first 32 hex digits of a SHA-256 hash. The
// same name gives the same id on every run, so changing a name changes its id.
inline std::string RecordId(std::string_view name) {
    std::string id = Encoding::ToHex(Encoding::Sha256(name)).substr(0, 32);
    // The positions count the dashes already inserted, so they must stay in ascending order: 13 is
    // 8 digits, a dash and 4 more digits. The groups come out as 8-4-4-4-12.
    for (const size_t dash : {8, 13, 18, 23})
        id.insert(dash, "-");
    return id;
}

inline std::string Capitalised(std::string_view word) {
    // The empty case is needed because substr(1) throws on an empty view.
    return word.empty() ? "" : Text::ToUpper(word.substr(0, 1)) + std::string(word.substr(1));
}

/// The word at `position` of a store id, counted from the family: "vip" and "bronze" in
/// "net.brivanacasino.vip.bronze.7d".
inline std::string StoreIdWord(std::string_view storeId, size_t position) {
    const std::vector<std::string> words = Text::Split(storeId, ".");
    // Skips the two leading words, "net" and "brivanacasino". An id that is too short gives an
    // empty word instead of a read past the end.
    return position + 2 < words.size() ? words[position + 2] : "";
}

inline IAPDataModel ForMoney(std::string_view storeId, const char* category, std::string subcategory, std::string title,
                             const char* price, IAPContentDataDataModel data, const char* tag = noTag) {
    data.image = tag;
    const std::string id(storeId);
    // Filled by position, so the values must follow the field order of IAPDataModel. Most of the
    // fields are strings, and two swapped ones would still compile. The empty third value is
    // sortKey.
    return {RecordId(id), id, "", category, std::move(subcategory), std::move(title), price, "usd", {{data}}};
}

inline IAPDataModel ProductOf(const BoosterRow& row) {
    return ForMoney(row.storeId, "booster", row.subcategory, row.title, row.price,
                    {.days = row.days, .index = row.index, .hours = row.hours});
}

inline IAPDataModel ProductOf(const PackRow& row) {
    // For these rows regular and chips count tickets, so "tier4.499" gives 5 tickets and is titled
    // "$4.99 Worth of Golden Tickets".
    const bool isTickets = StoreIdWord(row.storeId, 1) == "tier4";
    return ForMoney(row.storeId, "chips", "buychips",
                    Format("${0} Worth of {1}", row.price, isTickets ? "Golden Tickets" : "Coins"), row.price,
                    {.index = row.index, .bonus_pct = row.bonusPercent, .chips = row.chips, .regular = row.regular},
                    row.tag);
}

inline IAPDataModel ProductOf(const PassRow& row) {
    const std::string family = StoreIdWord(row.storeId, 0);
    const std::string metal = StoreIdWord(row.storeId, 1);
    // A plain "vip" id adds no word: "vip.gold.30d" becomes "VIP Gold for 30 Days", while
    // "vipstarter.silver.7d" becomes "VIP Silver Starter for 2 Days".
    const char* kind = family == "viprenewal" ? " Renewal" : family == "vipstarter" ? " Starter" : "";
    return ForMoney(row.storeId, "vip", metal, Format("VIP {0}{1} for {2} Days", Capitalised(metal), kind, row.days),
                    row.price, {.days = row.days, .index = row.index});
}

// The empty product_id makes IAPDataModel::Readable check the price as a whole number instead of
// as dollars. The key, such as "briefcase-gold", serves as both id and sortKey, and no content is
// set.
inline IAPDataModel Briefcase(const std::string& metal, const char* price, const char* currency) {
    const std::string key = "briefcase-" + metal;
    return {key, "", key, "briefcase", metal, Capitalised(metal) + " Briefcase", price, currency};
}

inline IAPDataModel GoldenTicket() {
    // The id is hashed from this literal and not from the title beside it, so the title can change
    // without changing the id.
    return {RecordId("Bingo P Card"), "", "PRODUCT", "cards", "p", "Bingo P Card", "1000", "cur4"};
}

inline std::vector<IAPDataModel> All() {
    std::vector<IAPDataModel> products;
    // Generic, so that each table picks the ProductOf overload for its own row type. Products keep
    // the order of the tables, not of their index: the first booster has index 2.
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
