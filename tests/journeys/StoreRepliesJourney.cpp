/*
 * Buys memberships and reloads the catalogue under replies that lack values or carry odd ones, and
 * checks what the player still gets. A test loads the lobby, stages the answer to the next
 * validation and then buys, so Answer has to come before BuyVip. The catalogue tests instead hand
 * new data straight to IAPManager, then open the shop to see what it offers.
 */
#include "meta/briefcases/GachaOverlay.h"
#include "player/PlayerDataManager.h"
#include "store/IAPManager.h"
#include "tests/lobby/main/LobbyTest.h"
#include "tests/support/Recorded.h"
#include "tools/pilot/SlotsPlay.h"

namespace {

using testing::SizeIs;

class StoreReplies : public LobbyTest {
protected:
    // The tab stays open afterwards, so repeated purchases can tap its rows without coming back
    // here.
    void OpenVipTab() {
        pilot.Tap("TopBarHUD.shopButton");
        pilot.Tap("ShopOverlay.m_vipToggle");
    }

    void TapWhenSeen(const char* caption) {
        pilot.Until(caption);
        pilot.Tap(caption);
    }

    /// A row of the VIP tab, however the last purchase left it.
    void BuyVip() {
        // A member is offered renewals in place of first purchases, so the row is chosen anew at
        // each call. The first purchase brings a silver briefcase.
        pilot.Tap(PlayerDataManager::Instance()->IsVIP() ? "ShopOverlay.vipRenewalIAP[0]" : "ShopOverlay.vipIAP[2]");
        TapWhenSeen("PAY");
        TapWhenSeen("AWESOME");
    }

    void Answer(const Json& reply) {
        pilot.Stage({{"sandbox", {{"fault", {{"route", "POST iap/"}, {"status", 200}, {"body", reply}}}}}});
    }

    /// `look` is the metal of its art.
    void OpenBriefcase(const std::string& look) {
        TapWhenSeen("OK");
        // The overlay is fetched again at each poll, since it may not exist yet. The metal is read
        // from the end of the sprite's name, so "bronze" accepts any name with that ending.
        pilot.Until(look + " art", [&] {
            const auto briefcase = GachaOverlay::Exist();
            return briefcase && Image(briefcase->GetNode().Get<Node>("m_titleImg")).GetSprite().Name().ends_with(look);
        });
        TapWhenSeen("SKIP");
        TapWhenSeen("COLLECT");
        pilot.UntilGone("GachaOverlay");
    }
};

TEST_F(StoreReplies, ABriefcaseOfABaseOrUnknownMembershipOpensInBronze) {
    Load();
    OpenVipTab();
    BuyVip();
    pilot.Until("Let's open your included briefcase!");
    OpenBriefcase("silver");
    // The backend's own reply to the silver purchase serves as the template, with the metal alone
    // changed below. It must hold a briefcase, or the loop would have nothing to open.
    Json reply = pilot.Backend().Sent("POST iap/").back().reply;
    ASSERT_THAT(reply["valuesAfterPurchase"]["briefcaseAwardList"], SizeIs(1));

    for (const char* metal : {"BASE", "NONE"}) {
        reply["valuesAfterPurchase"]["playerVip"]["metal"] = metal;
        Answer(reply);
        BuyVip();
        pilot.Until("Let's open your included briefcase!");
        OpenBriefcase("bronze");
    }
}

TEST_F(StoreReplies, AMemberLeavesAMachineWithoutAnInterstitial) {
    // No waiting time holds an ad back, so the membership has to be what keeps the interstitials
    // away on both visits.
    StageBackend(R"({"interstitials": {"firstAdSeconds": 0, "newMachineAdSeconds": 0}})");
    Load();
    OpenVipTab();
    BuyVip();
    pilot.Until("Let's open your included briefcase!");
    OpenBriefcase("silver");
    pilot.Tap("ShopOverlay.closeButton");
    for (int visit = 0; visit < 2; ++visit) {
        SlotsPlay::Enter(pilot, Theme::Fairy);
        pilot.Tap("TopBarHUD.m_backButton");
        pilot.Until("MainLobbyOverlay");
        pilot.UntilGone("LoadingOverlay");
        // Gives a late interstitial time to be recorded before the next visit or the final check.
        pilot.Wait(3);
    }
    EXPECT_THAT(Recorded("ads", "show"), testing::IsEmpty());
}

TEST_F(StoreReplies, AMembershipWithoutItsValuesStillPaysAndIsConfirmed) {
    Load();
    OpenVipTab();
    const Json paid = Json::parse(R"({"status": true, "fulfillmentData": {"cur3": 1000}})");
    Json unnamed = paid;
    // One reply has no purchase values at all and the other has an empty object. Both must pay.
    unnamed["valuesAfterPurchase"] = Json::object();
    for (const Json& reply : {paid, unnamed}) {
        // Both figures are taken afresh in each pass, so every reply has to add 1,000 coins and
        // one confirmation of its own.
        const uint64_t coins = PlayerDataManager::Instance()->Coins();
        const size_t confirmed = Recorded("store", "confirm").size();
        Answer(reply);
        BuyVip();
        pilot.UntilGone("RewardOverlay");
        pilot.Wait(1);
        EXPECT_FALSE(pilot.Sees("PromptOverlay"));
        EXPECT_EQ(PlayerDataManager::Instance()->Coins(), coins + 1000);
        EXPECT_THAT(Recorded("store", "confirm"), SizeIs(confirmed + 1));
    }
}

TEST_F(StoreReplies, ACatalogueWithoutATierSellsTheDefaultCoinPacks) {
    Load();
    // Replaces the loaded catalogue with an empty one and a configuration that names no tier. The
    // shop must then fall back to the default tier and still show its five prices.
    IAPManager::Instance()->Init({}, IAPManager::IAPConfigModel{});
    EXPECT_EQ(IAPManager::Instance()->ShopTier, "default");
    pilot.Tap("TopBarHUD.shopButton");
    pilot.Tap("ShopOverlay.m_defaultToggle");
    for (const char* price : {"$4.99", "$9.99", "$19.99", "$49.99", "$99.99"})
        EXPECT_TRUE(pilot.Sees(price)) << price;
}

// A product that cannot show what it gives or costs is not sold: the player would buy blind, or be charged nothing here
// for what the backend charges.
TEST_F(StoreReplies, AProductWhoseCoinsOrPriceCannotBeReadIsNotSold) {
    // Level 19 is well past the level that briefcases need, so the level is not what stops the
    // purchase below.
    StageBackend(R"({"player": {"level": 19, "coins": 50000000}})");
    Load();
    const auto store = IAPManager::Instance();
    // The live catalogue is turned back into JSON, so that single fields can be spoilt and the
    // rest stays as loaded.
    Json products = ToJson(store->GetProductsFromCategory("briefcase"));
    for (const IAPDataModel& card : store->GetProductsFromCategory("cards"))
        products.push_back(ToJson(card));
    for (const IAPDataModel& product : store->GetProductsFromType("coins"))
        products.push_back(ToJson(product));
    const auto coinPacks = store->GetProductsFromType("coins", "tier");
    ASSERT_FALSE(coinPacks.empty());
    // Taken before Init replaces the catalogue, along with the list that the new one is compared
    // with.
    const std::string spoiltPack = coinPacks.front().product_id;
    for (Json& product : products) {
        if (product["product_id"] == spoiltPack) product["content"]["data"]["chips"] = "lots";
        if (product["sortKey"] == "briefcase-bronze" || product["category"] == "cards") product["price"] = "lots";
    }
    store->Init(FromJson<IAPManager::Products>(products), IAPManager::IAPConfigModel{});

    // The spoilt pack can still be looked up by its id, but the list for sale leaves it out. The
    // size check shows that no other pack went with it.
    EXPECT_FALSE(store->GetProductFromProductId(spoiltPack)->content->Readable());
    const auto listed = store->GetProductsFromType("coins", "tier");
    EXPECT_EQ(std::ranges::count(listed, spoiltPack, &IAPDataModel::product_id), 0);
    EXPECT_EQ(listed.size(), coinPacks.size() - 1);

    const uint64_t coins = PlayerDataManager::Instance()->Coins();
    pilot.Tap("TopBarHUD.shopButton");
    // Nor is a golden ticket shown at a price as typed.
    pilot.Tap("ShopOverlay.m_creditsToggle");
    EXPECT_THAT(pilot.Texts(), testing::Not(testing::Contains(testing::HasSubstr("lots"))));
    pilot.Tap("ShopOverlay.m_briefCaseToggle");
    EXPECT_THAT(pilot.Texts(), testing::Not(testing::Contains(testing::HasSubstr("0 COINS"))));
    pilot.Tap("GachaShop.buyButtons[0]");
    pilot.Tap("BUY");
    // Leaves time for a purchase that should not have begun to show itself, either as a briefcase
    // or as a change in coins.
    pilot.Wait(2);
    EXPECT_FALSE(GachaOverlay::IsShown());
    EXPECT_EQ(PlayerDataManager::Instance()->Coins(), coins);
    // The silver one, whose price is readable, is still sold.
    pilot.Tap("GachaShop.buyButtons[1]");
    pilot.Tap("BUY");
    pilot.Until("GachaOverlay");
}

} // namespace
