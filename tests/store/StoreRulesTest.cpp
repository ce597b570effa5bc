/*
 * Checks the rules of the shop: how times and messages are worded, when a purchase counts as
 * refused, how products are merged and listed, and how figures from a reply are read. The
 * StoreRules tests call the rules directly on values, while the StoreCatalogue tests run in an app
 * and create IAPManager first, since its instance holds the products and the tab switches. A
 * figure that cannot be read has to stay apart from zero throughout, so that it takes its product
 * or booster out rather than giving it a wrong amount.
 */
#include "platform/AppStore.h"
#include "platform/Service.h"
#include "player/PlayerDataManager.h"
#include "store/IAPManager.h"
#include "store/PurchaseRules.h"
#include "store/shop/ShopRules.h"
#include "tests/support/AppTest.h"

using testing::ElementsAre;

TEST(StoreRules, TimesReadAsOnTheShelves) {
    EXPECT_EQ(ShopRules::DurationText({.hours = 168}), "7 DAYS");
    // Hours win over days when both are given. 168 hours make seven whole days and are worded so,
    // while 36 do not come out even and stay hours.
    EXPECT_EQ(ShopRules::DurationText({.days = 9, .hours = 36}), "36 HOURS");
    EXPECT_EQ(ShopRules::DurationText({.days = 1}), "1 DAY");
    // Days left are rounded up: 51 hours are two days and three hours, which read as 3. Below a
    // day it turns to hours and minutes, so 307 minutes are 5:07, and a time already past gives no
    // text.
    EXPECT_EQ(ShopRules::BoosterTimeText(TimeSpan::FromHours(51)), "3 DAYS LEFT");
    EXPECT_EQ(ShopRules::BoosterTimeText(TimeSpan::FromMinutes(307)), "5:07 LEFT");
    EXPECT_EQ(ShopRules::BoosterTimeText(TimeSpan::FromMinutes(-1)), "");
    // One hour past a full day already counts as the second; exactly 24 hours are still one.
    EXPECT_EQ(ShopRules::VIPTimeText(TimeSpan::FromHours(25)), "2 DAYS LEFT");
    EXPECT_EQ(ShopRules::VIPTimeText(TimeSpan::FromHours(24)), "1 DAY LEFT");
}

TEST(StoreRules, TheVIPMessageTellsWhatChanged) {
    using enum VIPType;
    const auto message = [](VIPType held, VIPType granted, size_t briefcases) {
        return PurchaseRules::VIPMessage(held, granted, {.days = 30}, briefcases);
    };
    EXPECT_EQ(message(NONE, BASE, 0), "Your VIP Club benefits have been activated.");
    EXPECT_EQ(message(BRONZE, GOLD, 0),
              "Your VIP Club benefits and boosters have been extended for 30 days and upgraded to GOLD.");
    // A pass below the one held extends it and says nothing of a change of level. The briefcases
    // add a sentence of their own.
    EXPECT_EQ(message(GOLD, SILVER, 2), "Your VIP Club benefits and boosters have been extended for 30 days. "
                                        "Let's open your included briefcases!");
    // A pass whose length cannot be read names none, rather than 0 or a length of the other figure.
    for (const Cur10DataModel& pass : {Cur10DataModel{.hours = 48, .days = Count<int>::Unreadable()},
                                       Cur10DataModel{.hours = Count<int>::Unreadable()}}) {
        // The first pass still has 48 readable hours, and even so no length is named.
        EXPECT_EQ(PurchaseRules::VIPMessage(SILVER, SILVER, pass, 0),
                  "Your VIP Club benefits and boosters have been extended.");
        EXPECT_EQ(PurchaseRules::VIPMessage(BRONZE, GOLD, pass, 0),
                  "Your VIP Club benefits and boosters have been extended and upgraded to GOLD.");
    }
}

TEST(StoreRules, OnlyTheBackendsOwnRefusalEndsAPurchase) {
    // Without a networkErrorCode a false status is the backend's own answer.
    EXPECT_TRUE(PurchaseRules::IsDefinite({{"status", false}}));
    // With a code, 400 alone counts as a refusal. The others, a 500 or a 429 among them, do not
    // settle the purchase, so it must not be ended on them.
    for (const std::string code : {"0", "200", "400", "403", "429", "500"})
        EXPECT_EQ(PurchaseRules::IsDefinite({{"status", false}, {"networkErrorCode", code}}), code == "400") << code;
}

using StoreCatalogue = AppTest;

TEST_F(StoreCatalogue, MergesByIdAndListsInDisplayOrder) {
    IAPManager::Create();
    const auto store = IAPManager::Instance();
    const auto local = IAPManager::GetLocalProducts();
    ASSERT_EQ(local.size(), 67);
    store->LoadProducts(local);
    // The second load carries the same ids and must replace the products, not add to them;
    // otherwise the six below would be twelve.
    store->LoadProducts(local);
    EXPECT_EQ(store->GetProductsFromType("vip.", "base").size(), 6);
    EXPECT_EQ(store->GetProductsFromType("booster").front().title, "2X Exp Rate for 2 Days");

    const std::string week = store->GetProductsFromType("vip.base").front().id;
    // This product takes over the id of the weekly pass but gives no type, title or place. It
    // stays in its category, now at the end, and drops out of the type vip.base, which leaves the
    // 30 day pass alone there.
    store->LoadProducts({{.product_id = "vip.base.bare", .category = "vip", .productId = week}});
    EXPECT_EQ(store->GetProductsFromCategory("vip").back().id, week);
    EXPECT_THAT(store->GetProductsFromType("vip.base"),
                ElementsAre(testing::Field(&IAPDataModel::title, "VIP Base for 30 Days")));
}

TEST_F(StoreCatalogue, AHiddenTabGivesWayToAnother) {
    IAPManager::Create();
    IAPManager& store = *IAPManager::Instance();
    EXPECT_EQ(ShopRules::ResolveTab("", store), "vip");
    store.ShowBoosters = false;
    // The default tab is itself hidden here, so the fallback has to pass over it as well and ends
    // at vip.
    store.DefaultShopTab = "booster";
    EXPECT_EQ(ShopRules::ResolveTab("booster", store), "vip");
    store.DefaultShopTab = "vip";
    // Boosters are still hidden from above, so with these two gone the free coins are what
    // remains.
    store.ShowVIP = store.ShowCoins = false;
    EXPECT_EQ(ShopRules::ResolveTab("coins", store), "freecoins");
}

// A price is read once, as a figure, by the rule of every figure of a reply: a fraction of a coin is a different price,
// not one cut short, and a price past what a float holds is no price.
TEST(StoreRules, APriceIsReadOnceAndAFractionOfACoinIsSpoilt) {
    struct Case {
        Json price;
        std::optional<int64_t> whole;
        std::optional<double> dollars;
    };
    // "250000.00" has an empty fraction and is a whole price, while 150.9 has dollars but no whole
    // figure, and must not become 150. A negative, a word and a null give neither.
    for (const auto& [price, whole, dollars] : {Case{"2000000", 2000000, 2000000},
                                                {"250000.00", 250000, 250000},
                                                {150, 150, 150},
                                                {"4.99", std::nullopt, 4.99},
                                                {"150.9", std::nullopt, 150.9},
                                                {150.9, std::nullopt, 150.9},
                                                {"10.5", std::nullopt, 10.5},
                                                {10.5, std::nullopt, 10.5},
                                                {"lots", std::nullopt, std::nullopt},
                                                {"", std::nullopt, std::nullopt},
                                                {-4321, std::nullopt, std::nullopt},
                                                {"-5.00", std::nullopt, std::nullopt},
                                                {1e39, std::nullopt, std::nullopt},
                                                {"1e39", std::nullopt, std::nullopt},
                                                {nullptr, std::nullopt, std::nullopt}}) {
        const auto product = FromJson<IAPDataModel>({{"price", price}});
        EXPECT_EQ(product.Cost().Number(), whole) << price;
        EXPECT_EQ(product.price.Dollars().Number(), dollars) << price;
        // The price keeps the form it came in, so "250000.00" goes back as text with its zeros,
        // and even "lots" is not lost.
        EXPECT_EQ(ToJson(product).value("price", Json()), price) << "written back as it came";
    }
}

TEST(StoreRules, ABoosterWhoseDurationCannotBeReadIsNeitherShownNorTold) {
    const IAPDataModel booster{.product_id = "net.brivanacasino.booster.2xdrop.7d"};
    const auto goods = [](const Json& days) {
        return FromJson<IAPFulfillmentDataModel>({{"cur3", 0}, {"boostType", "drop"}, {"boostDays", days}});
    };
    // A reward may have no cur10 at all; the empty list in its place makes that count as no
    // boosters.
    const auto boosters = [](const PrizeDataModel& reward) {
        return std::ranges::count(reward.cur10.value_or(std::vector<Cur10DataModel>{}), "BOOSTER",
                                  &Cur10DataModel::type);
    };
    EXPECT_EQ(PurchaseRules::RewardOf(goods(7)).cur10->front().days.Number(), 7);
    // The reward keeps the seven days, while the worth is told in hours: 7 times 24 is 168.
    EXPECT_EQ(PurchaseRules::WorthOf(booster, goods(7), {}).amount, 168);
    // The last would pass the width of its hours.
    for (const Json& days : {Json("lots"), Json(-4321), Json(1e39), Json(2.5), Json(std::numeric_limits<int>::max())}) {
        // The booster is left out of the reward altogether, not listed with a length of 0, and the
        // worth names no type.
        EXPECT_EQ(boosters(PurchaseRules::RewardOf(goods(days))), 0) << days;
        EXPECT_EQ(PurchaseRules::WorthOf(booster, goods(days), {}).type, "") << days;
    }
}

// A product of which one figure cannot be read is not offered, nor is the store told of it; the rest still are.
TEST_F(StoreCatalogue, AProductThatCannotBeReadWholeIsNotOffered) {
    PlayerDataManager::Create();
    IAPManager::Create();
    const auto store = IAPManager::Instance();
    // Each case spoils a single member. A null bonus_pct is on the list too, for a member that is
    // there without a figure also counts as unreadable.
    const std::pair<const char*, Json> spoilts[] = {{"/content/data/chips", -4321},
                                                    {"/content/data/regular", "lots"},
                                                    {"/content/data/bonus_pct", -4321},
                                                    {"/content/data/bonus_pct", "lots"},
                                                    {"/content/data/bonus_pct", nullptr},
                                                    {"/content/data/index", 1e39},
                                                    {"/content/data/days", 1.5},
                                                    {"/content/data/hours", "lots"},
                                                    {"/price", "lots"},
                                                    {"/price", -4321},
                                                    {"/price", 1e39}};
    for (const auto& [member, value] : spoilts) {
        // Made anew for each case from the sound built-in product, so the member changed below is
        // the one thing that can keep it off the shelf.
        Json product;
        for (const IAPDataModel& local : IAPManager::GetLocalProducts())
            if (local.product_id == "net.brivanacasino.coins.default.999") product = ToJson(local);
        product[Json::json_pointer(member)] = value;
        // It replaces the built-in one of its id.
        store->Init({FromJson<IAPDataModel>(product)}, {});
        // Gives the store time to take in the new list before it is asked.
        pilot.Wait(0.1);

        const auto listed = store->GetProductsFromType("coins.default", "");
        EXPECT_EQ(std::ranges::count(listed, "net.brivanacasino.coins.default.999", &IAPDataModel::product_id), 0)
            << member << " " << value;
        // Four others of this type stay listed, so one spoilt product does not take its neighbours
        // along.
        EXPECT_EQ(listed.size(), 4U) << member << " " << value;
        EXPECT_FALSE(Service<AppStore>().Find("net.brivanacasino.coins.default.999")) << member << " " << value;
        // The store still knows the next product and its price, so the Find above came back empty
        // for the spoilt one and not for want of a list.
        EXPECT_EQ(Service<AppStore>().Find("net.brivanacasino.coins.default.499")->localizedPriceString, "$4.99");
    }
}
