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
        pilot.Wait(3);
    }
    EXPECT_THAT(Recorded("ads", "show"), testing::IsEmpty());
}

TEST_F(StoreReplies, AMembershipWithoutItsValuesStillPaysAndIsConfirmed) {
    Load();
    OpenVipTab();
    const Json paid = Json::parse(R"({"status": true, "fulfillmentData": {"cur3": 1000}})");
    Json unnamed = paid;
    unnamed["valuesAfterPurchase"] = Json::object();
    for (const Json& reply : {paid, unnamed}) {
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
    IAPManager::Instance()->Init({}, IAPManager::IAPConfigModel{});
    EXPECT_EQ(IAPManager::Instance()->ShopTier, "default");
    pilot.Tap("TopBarHUD.shopButton");
    pilot.Tap("ShopOverlay.m_defaultToggle");
    for (const char* price : {"$4.99", "$9.99", "$19.99", "$49.99", "$99.99"})
        EXPECT_TRUE(pilot.Sees(price)) << price;
}

} // namespace
