/*
 * Carries purchases, rewarded videos and interstitials from the tap in the shop to the payout, and
 * compares the player's coins with the backend's. Failures are staged ahead of the tap that meets
 * them, and the payment or video is then answered through the captions it shows. The fixture's
 * helpers cover the common steps, with waits where a screen comes up late. The restart test drives
 * a separate process instead, because a purchase has to outlive the app that began it.
 */
#include "engine/world/Time.h"
#include "platform/Service.h"
#include "platform/standins/SoundStandIn.h"
#include "player/PlayerDataManager.h"
#include "store/IAPManager.h"
#include "store/shop/ShopOverlay.h"
#include "tests/lobby/main/LobbyTest.h"
#include "tests/support/PilotProcess.h"
#include "tests/support/Recorded.h"
#include "tools/pilot/SlotsPlay.h"

using testing::HasSubstr;
using testing::Not;

class StoreJourney : public LobbyTest {
protected:
    static uint64_t Coins() { return PlayerDataManager::Instance()->Coins(); }

    static float MusicVolume() { return static_cast<SoundStandIn&>(Service<Sound>()).Volume(Sound::Channel::Music); }

    // Loading happens in here, so backend values that the load should pick up have to be staged
    // before the call.
    void OpenShop(const char* tab) {
        Load();
        pilot.Tap("TopBarHUD.shopButton");
        pilot.Tap(std::string("ShopOverlay.") + tab);
    }

    void TapWhenSeen(const char* caption) {
        pilot.Until(caption);
        pilot.Tap(caption);
    }

    // Stops once PAY is tapped and leaves the outcome to the caller, since a purchase may end in a
    // reward or in an error.
    void Buy(const std::string& row) {
        pilot.Tap("ShopOverlay." + row);
        TapWhenSeen("PAY");
    }

    // Waits for the prompt to go, so that the next tap reaches the shop beneath it.
    void Dismiss(const char* message) {
        pilot.Until(message);
        pilot.Tap("PromptOverlay.okayButton");
        pilot.UntilGone("PromptOverlay");
    }

    // Returns before the lobby is back, because an interstitial may come first; the caller waits
    // for whichever it expects.
    void LeaveAMachine() {
        SlotsPlay::Enter(pilot, Theme::Fairy);
        pilot.Tap("TopBarHUD.m_backButton");
        pilot.Wait(0.5);
    }
};

TEST(StoreRestartJourney, APaidPackArrivesExactlyOnceWhateverBecameOfItsValidation) {
    const PilotProcess app("--player veteran");
    const auto buy = [](const std::string& fault) {
        return "until MainLobbyOverlay\ngone LoadingOverlay\nstage {\"sandbox\": " + fault +
               "}\ntap TopBarHUD.shopButton\ntap ShopOverlay.coinIAP[0]\nuntil PAY\ntap PAY\n";
    };
    // The validation stalls, so this run ends with the pack paid for but not granted. The next
    // start finishes it: 1,000 coins and the pack's 5,000,000 make 5,001,000.
    app.Run(buy(R"({"player": {"coins": 1000}, "fault": {"route": "POST iap/", "stall": true}})") + "wait 1\n");
    app.Run("until YOUR PURCHASE:\ntap AWESOME\nuntil 5,001,000\n");

    // Here the backend applies the purchase yet answers with an error. The coins are thus already
    // granted at the next start, which must show 10,001,000 without a second reward and still
    // confirm the purchase to the store.
    app.Run(buy(R"({"fault": {"route": "POST iap/", "status": 500, "applied": true, "times": 9}})") +
            "until An error occurred validating your payment.\n");
    const std::string output = app.Run("until 10,001,000\ngone LoadingOverlay\nwait 1\nscreens\nevents\n");
    EXPECT_THAT(output, Not(HasSubstr("RewardOverlay")));
    EXPECT_THAT(output, HasSubstr("store confirm"));
}

TEST_F(StoreJourney, EveryFailureLeavesThePlayerAbleToBuy) {
    pilot.Stage(R"({"store": {"failToInitialize": "AppNotKnown"}})");
    OpenShop("m_defaultToggle");
    // The failure is lifted while the shop is open. The first tap still reports the store as
    // unavailable, but the next one reaches the payment.
    pilot.Stage(R"({"store": {"failToInitialize": null}})");
    pilot.Tap("ShopOverlay.coinIAP[1]");
    Dismiss("the store is unavailable");

    pilot.Tap("ShopOverlay.coinIAP[1]");
    TapWhenSeen("DECLINE CARD");
    Dismiss("Your payment was declined.");

    StageBackend(R"({"fault": {"route": "POST iap/", "status": 400}})");
    Buy("coinIAP[1]");
    Dismiss("An error occurred validating your payment.");

    const uint64_t before = Coins();
    // The store reports a cancellation although the money was taken, so the pack's 11,000,000
    // coins must arrive all the same.
    pilot.Stage(R"({"store": {"fail": "UserCancelled", "paid": true}})");
    pilot.Tap("ShopOverlay.coinIAP[1]");
    TapWhenSeen("AWESOME");
    EXPECT_EQ(Coins(), before + 11'000'000);
    EXPECT_EQ(Coins(), pilot.Backend().CurrentPlayer().coins);
}

TEST_F(StoreJourney, ALinkBuysWithItsOffer) {
    Load();
    pilot.Link("brivanacasino://?action=purchase&arg1=nothing");
    Dismiss("the store is unavailable");
    // The first argument names the product and the second the offer, which has to reach the
    // backend in the purchase request.
    pilot.Link("brivanacasino://?action=purchase&arg1=net.brivanacasino.booster.autodaub.2d&arg2=spring");
    TapWhenSeen("PAY");
    TapWhenSeen("AWESOME");
    EXPECT_THAT(pilot.Requests(), testing::Contains(HasSubstr(R"("offerId":"spring")")));
    ShopOverlay::Instance()->OpenTab("booster", "");
    pilot.Until("7 DAYS LEFT");
}

TEST_F(StoreJourney, SilverVipBringsItsTimerAndRenewalsAndEndsInterstitials) {
    StageBackend(R"({"interstitials": {"firstAdSeconds": 0}})");
    OpenShop("m_vipToggle");
    // Shows that ads were on before the purchase, without which the check for their end would
    // prove nothing.
    ASSERT_TRUE(PlayerDataManager::Instance()->HasAdsEnabled());
    Buy("vipIAP[2]");
    TapWhenSeen("AWESOME");
    Dismiss("Your VIP Club benefits and boosters have been activated.");
    pilot.Until("GachaOverlay");
    // Taps whichever button the current briefcase offers until the overlay closes. It is looked
    // for again before each tap, because the tap before may have closed it.
    pilot.Until("the briefcases", [&] {
        for (const char* button : {"m_skipButton", "m_nextButton", "collectButton"})
            if (pilot.Sees("GachaOverlay")) pilot.TryTap(std::string("GachaOverlay.") + button);
        return !pilot.Sees("GachaOverlay");
    });

    for (const char* text : {"VIP SILVER", "7 DAYS LEFT", "$8.99", "$24.99"})
        EXPECT_TRUE(pilot.Sees(text)) << text;
    EXPECT_FALSE(PlayerDataManager::Instance()->HasAdsEnabled());
    pilot.Tap("UPGRADE");
    EXPECT_TRUE(pilot.Sees("$39.99"));
    EXPECT_FALSE(pilot.Sees("$29.99"));
}

TEST_F(StoreJourney, OnlyAFinishedVideoPaysEvenIfTheShopHasGone) {
    OpenShop("m_freeCoinsToggle");
    const uint64_t before = Coins();
    pilot.Tap("Watch a video");
    TapWhenSeen("CLOSE EARLY");
    Dismiss("You failed to finish the ad to claim the reward.");
    EXPECT_EQ(Coins(), before);

    pilot.Wait(3.2);
    pilot.Tap("Watch a video");
    pilot.Frames(2);
    // While the video plays, game time stands still and the music is silent. Both are checked
    // before the shop is destroyed.
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(MusicVolume(), 0);
    // The shop goes while the video is still running, so the reward cannot depend on the screen
    // that asked for it.
    ShopOverlay::Exist()->GetNode().DestroyNow();
    pilot.Tap("FINISH VIDEO");
    pilot.Until("You've been awarded");
    EXPECT_GT(MusicVolume(), 0);
    EXPECT_GT(Coins(), before);
    EXPECT_EQ(Coins(), pilot.Backend().CurrentPlayer().coins);
}

TEST_F(StoreJourney, DiamondsBuyOneGoldenTicket) {
    // A ticket costs 1,000 diamonds: 1,999 leaves 999 after the first and falls one short of a
    // second.
    StageBackend(R"({"player": {"diamonds": 1999, "tickets": 0}})");
    OpenShop("m_creditsToggle");
    pilot.Tap("ShopOverlay.goldenTicketButton");
    pilot.Until("YOUR REWARD:");
    pilot.Tap("RewardOverlay.claimBtn");
    EXPECT_EQ(PlayerDataManager::Instance()->Diamonds(), 999);
    EXPECT_EQ(pilot.Backend().CurrentPlayer().tickets, 1);

    pilot.UntilGone("RewardOverlay");
    pilot.Tap("ShopOverlay.goldenTicketButton");
    Dismiss("insufficient diamonds");
}

TEST_F(StoreJourney, LeavingTwiceWithinTheCooldownShowsOneInterstitial) {
    // With no initial wait for ads, the first departure may show one at once, so it is the
    // cooldown that holds back the second.
    StageBackend(R"({"interstitials": {"firstAdSeconds": 0, "newMachineAdSeconds": 0}})");
    Load();
    LeaveAMachine();
    TapWhenSeen("CLOSE AD");
    pilot.Until("MainLobbyOverlay");
    pilot.UntilGone("LoadingOverlay");
    LeaveAMachine();
    pilot.Until("MainLobbyOverlay");
    EXPECT_THAT(Recorded("ads", "show"), testing::ElementsAre(HasSubstr("SLOT_LEAVING")));
}

TEST_F(StoreJourney, VideosDoubleAPromoAndTheLobbysFreeCoins) {
    Load();
    pilot.Link("brivanacasino://?action=promo&arg1=WELCOME");
    TapWhenSeen("Watch Ad");
    TapWhenSeen("FINISH VIDEO");
    pilot.Tap("RewardOverlay.claimBtn");
    pilot.Wait(3.2);

    pilot.Tap("TopBarHUD.m_freeCoinsButton");
    TapWhenSeen("Watch Ad");
    TapWhenSeen("FINISH VIDEO");
    pilot.Until("Doubled Bonus Coins");
    // One request for the promo's video and one for the lobby's, so neither reward is sent twice.
    EXPECT_EQ(pilot.Backend().Sent("POST rewardedvideo/").size(), 2);
    EXPECT_EQ(Coins(), pilot.Backend().CurrentPlayer().coins);
}

TEST_F(StoreJourney, OddDeliveriesAndThinRepliesDoNoHarm) {
    OpenShop("m_vipToggle");
    // The delivery names a product outside the catalogue. It must end in an error and stay
    // unconfirmed.
    IAPManager::Instance()->ValidatePurchase({.id = "retired", .receipt = "{}"}, false);
    Dismiss("An error occurred validating your payment.");
    EXPECT_THAT(Recorded("store", "confirm"), testing::IsEmpty());

    // The reply grants a membership but lists no briefcases, which must not keep the benefits from
    // being announced.
    const Json reply = Json::parse(R"({"status": true, "fulfillmentData": {"cur3": 1},
        "valuesAfterPurchase": {"playerVip": {"metal": "BASE", "endEpoch": 99999999999999}}})");
    for (const char* message : {"have been activated.", "have been extended for 7 days."}) {
        pilot.Stage({{"sandbox", {{"fault", {{"route", "POST iap/"}, {"status", 200}, {"body", reply}}}}}});
        // The first pass buys as a non-member. Its reply makes the player a member, so the second
        // pass taps a renewal row and expects the message about an extension.
        Buy(PlayerDataManager::Instance()->IsVIP() ? "vipRenewalIAP[0]" : "vipBaseIAP[0]");
        TapWhenSeen("AWESOME");
        Dismiss(message);
    }
}

TEST_F(StoreJourney, ABriefcaseNeedsLevelFive) {
    // One level below the requirement: the offers are still listed, and the refusal comes on the
    // tap.
    StageBackend(R"({"player": {"level": 4}})");
    OpenShop("m_briefCaseToggle");
    EXPECT_TRUE(pilot.Sees("2M COINS"));
    pilot.Tap("BRONZE BRIEFCASE");
    Dismiss("You need to be level 5");
}
