#include "store/IAPManager.h"
#include "store/PurchaseRules.h"
#include "store/shop/ShopRules.h"
#include "tests/support/AppTest.h"

using testing::ElementsAre;

TEST(StoreRules, TimesReadAsOnTheShelves) {
    EXPECT_EQ(ShopRules::DurationText({.hours = 168}), "7 DAYS");
    EXPECT_EQ(ShopRules::DurationText({.days = 9, .hours = 36}), "36 HOURS");
    EXPECT_EQ(ShopRules::DurationText({.days = 1}), "1 DAY");
    EXPECT_EQ(ShopRules::BoosterTimeText(TimeSpan::FromHours(51)), "3 DAYS LEFT");
    EXPECT_EQ(ShopRules::BoosterTimeText(TimeSpan::FromMinutes(307)), "5:07 LEFT");
    EXPECT_EQ(ShopRules::BoosterTimeText(TimeSpan::FromMinutes(-1)), "");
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
    EXPECT_EQ(message(GOLD, SILVER, 2), "Your VIP Club benefits and boosters have been extended for 30 days. "
                                        "Let's open your included briefcases!");
}

TEST(StoreRules, OnlyTheBackendsOwnRefusalEndsAPurchase) {
    EXPECT_TRUE(PurchaseRules::IsDefinite({{"status", false}}));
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
    store->LoadProducts(local);
    EXPECT_EQ(store->GetProductsFromType("vip.", "base").size(), 6);
    EXPECT_EQ(store->GetProductsFromType("booster").front().title, "2X Exp Rate for 2 Days");

    const std::string week = store->GetProductsFromType("vip.base").front().id;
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
    store.DefaultShopTab = "booster";
    EXPECT_EQ(ShopRules::ResolveTab("booster", store), "vip");
    store.DefaultShopTab = "vip";
    store.ShowVIP = store.ShowCoins = false;
    EXPECT_EQ(ShopRules::ResolveTab("coins", store), "freecoins");
}
