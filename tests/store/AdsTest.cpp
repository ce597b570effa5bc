/*
 * Drives the ads manager through its rewarded videos, runs of several videos and interstitials,
 * with a staged ad network that fills, fails or stalls. Show and StartRun push the outcome into
 * results when the manager calls back, Answer taps the choice on the ad that is up, and the
 * recorded ads calls tell what was loaded and shown. Staged behaviour holds until it is staged
 * again, so the order of Stage, Show and Answer decides which ad meets which behaviour.
 */
#include "core/Format.h"
#include "engine/Template.h"
#include "engine/world/Time.h"
#include "sandbox/Sandbox.h"
#include "store/ads/AdButton.h"
#include "store/ads/AdPrompt.h"
#include "store/ads/AdsManager.h"
#include "tests/support/AppTest.h"
#include "tests/support/Recorded.h"

using testing::ElementsAre;
using testing::HasSubstr;

class AdsTest : public AppTest {
protected:
    static Weak<AdsManager> Ads() { return AdsManager::Instance(); }
    static int Count(const char* call, const char* text) {
        return std::ranges::count_if(Recorded("ads", call), [&](auto& line) { return line.find(text) != line.npos; });
    }

    void Load() {
        pilot.LaunchAndLoad();
        pilot.Wait(0.3);
    }

    void Show(const char* placement) {
        Ads()->ShowRewardAd(placement, [this](bool, const std::string& status) { results.push_back(status); });
    }

    // An entry reads as success, videos watched, then status: "False 1 dismissed" is a run given
    // up after one video.
    void StartRun(int count) {
        Ads()->ShowMultipleRewardAd("TOURNAMENT_ENTRY", count, [this](bool success, int watched, const auto& status) {
            results.push_back(Format("{0} {1} {2}", success, watched, status));
        });
    }

    void Answer(const char* choice) {
        pilot.Until(choice);
        pilot.Tap(choice);
        pilot.Frames(2);
    }

    std::vector<std::string> results;
};

TEST_F(AdsTest, EachShowIsAnsweredOnceEvenAfterAnotherLogin) {
    Load();
    // A second Init stands for another login. If it hooked up the ad callbacks twice, one video
    // would leave two entries in results.
    Ads()->Init();
    pilot.Wait(0.3);

    // The callback asks for the next video while the first is still being answered, so the manager
    // must be ready for a new request by the time it calls back.
    Ads()->ShowRewardAd("SHOP_COINS", [this](bool, const std::string& status) {
        results.push_back(status);
        Show("SHOP_COINS");
    });
    pilot.Frames(2);
    // The game stands still while a video is up and has to run again once it is over.
    EXPECT_EQ(Time::Scale(), 0);
    Answer("FINISH VIDEO");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_THAT(results, ElementsAre("success"));
    Answer("CLOSE EARLY");

    // A load that stalls ends as load_failed, the same as one without fill, so the caller is not
    // left waiting.
    for (const char* behaviour : {"FailToDisplay", "NoFill", "Stall"}) {
        pilot.Stage({{"ads", {{"rewarded", behaviour}}}});
        Show("SHOP_COINS");
        pilot.UntilGone("LoadingIndicatorOverlay");
    }
    EXPECT_THAT(results, ElementsAre("success", "dismissed", "display_failed", "load_failed", "load_failed"));
}

TEST_F(AdsTest, ARunFallsBackOnAnInterstitialAndAlwaysCallsBack) {
    Load();
    StartRun(3);
    Answer("FINISH VIDEO");
    Answer("CLOSE EARLY");

    StartRun(2);
    pilot.Until("FINISH VIDEO");
    // Staged while the first video is up, so the second finds no rewarded ad. The interstitial
    // that takes its place still appears under NoFill, so it was loaded before; closing it counts
    // as the second video, hence "True 2 success".
    pilot.Stage(R"({"ads": {"rewarded": "NoFill", "interstitial": "NoFill"}})");
    Answer("FINISH VIDEO");
    Answer("CLOSE AD");
    EXPECT_THAT(Recorded("ads", "show").back(), HasSubstr("TOURNAMENT_ENTRY_ALT"));

    // Now neither kind of ad can be had, and the run still calls back, with nothing watched.
    StartRun(2);
    pilot.UntilGone("LoadingIndicatorOverlay");
    EXPECT_THAT(results, ElementsAre("False 1 dismissed", "True 2 success", "False 0 load_failed"));
}

TEST_F(AdsTest, BackgroundLoadsStopAfterFourFailuresUntilOneIsForced) {
    pilot.Stage(R"({"ads": {"rewarded": "NoFill"}})");
    Load();
    pilot.Wait(17);
    EXPECT_EQ(Count("load", "Rewarded"), 4);
    EXPECT_FALSE(Ads()->RewardedAdReady(false));

    // Showing an ad asks for a load itself, so the video comes although the background tries have
    // stopped.
    pilot.Stage(R"({"ads": {"rewarded": "Fill"}})");
    Show("SHOP_COINS");
    pilot.Until("FINISH VIDEO");
}

TEST_F(AdsTest, ALowMemoryDeviceUsesItsOwnUnitAndLoadsVideosOnDemand) {
    pilot.Stage(R"({"device": {"systemMemoryMegabytes": 1500}, "marketing": {"settings": {
        "AdsUseLowMemoryUnitIds": true, "AdsLowMemoryInterstitialAdUnitID": "small"}}})");
    Load();
    // The interstitial is the one ad loaded up front. Videos still count as ready, since they are
    // fetched when asked for.
    EXPECT_THAT(Recorded("ads", "load"), ElementsAre(HasSubstr("small")));
    EXPECT_TRUE(Ads()->RewardedAdReady(false));
}

TEST_F(AdsTest, TheGateKeepsTheLongerCooldownAndThePlacementSwitches) {
    pilot.Stage(R"({"sandbox": {"interstitials": {"firstAdSeconds": 0, "cooldownSeconds": 5}},
                    "marketing": {"settings": {"AdsPlacementEnabled_bingo_leaving": false}}})");
    Load();
    // Passing true gets past a running cooldown, as BINGO_ENTERING shows below, but not past a
    // placement that is switched off.
    Ads()->ShowInterstitialAdWithConstraints("BINGO_LEAVING", true);
    Ads()->StartCooldownTimer(4);
    // The shorter timer must not replace the longer: after two seconds the 1 would be over, while
    // the 4 still holds SLOT_LEAVING back.
    Ads()->StartCooldownTimer(1);
    pilot.Wait(2);
    Ads()->ShowInterstitialAdWithConstraints("SLOT_LEAVING");
    EXPECT_EQ(Count("show", ""), 0);

    Ads()->ShowInterstitialAdWithConstraints("BINGO_ENTERING", true);
    Answer("CLOSE AD");
    // Just over the five seconds of cooldownSeconds, which start anew with the ad shown.
    pilot.Wait(5.1);
    pilot.Stage(R"({"ads": {"drop": true}})");
    Ads()->ShowInterstitialAdWithConstraints("SLOT_LEAVING");
    Answer("CLOSE AD");
    EXPECT_THAT(Recorded("ads", "show"), ElementsAre(HasSubstr("BINGO_ENTERING"), HasSubstr("SLOT_LEAVING")));
}

TEST_F(AdsTest, TheWidgetsPlayTheMysteryGiftVideo) {
    Load();
    const auto button = Instantiate<AdButton>({});
    button->WatchAd();
    Answer("FINISH VIDEO");
    EXPECT_FALSE(button->GetNode().Get<Node>("m_adBtn").Interactable());

    const auto prompt = Instantiate<AdPrompt>({});
    // The video just watched holds the prompt back for a while; about three seconds later it may
    // show.
    EXPECT_FALSE(prompt->CheckIfCanShowAd());
    pilot.Wait(3.3);
    ASSERT_TRUE(prompt->CheckIfCanShowAd());
    prompt->WatchAd();
    Answer("CLOSE EARLY");
    pilot.Until("You failed to finish the ads");
    EXPECT_THAT(Recorded("ads", "show"), testing::Each(HasSubstr("mysterygift")));
}

// Interstitials follow cooldowns that the record gives: one that it spoilt would read as none, and show them at once.
class AdsCooldownTest : public AdsTest, public testing::WithParamInterface<std::pair<const char*, Json>> {};

TEST_P(AdsCooldownTest, ARecordWhoseCooldownCannotBeReadShowsNoInterstitial) {
    const auto& [member, value] = GetParam();
    // With all three at zero nothing would hold the ad back, so a missing ad can be put down to
    // the one figure spoilt next.
    pilot.Stage(R"({"sandbox": {"interstitials": {"firstAdSeconds": 0, "newMachineAdSeconds": 0,
                                                  "cooldownSeconds": 0}}})");
    // Staged before Load, because the figure is changed in the login reply that Load brings in.
    pilot.Stage({{"sandbox",
                  {{"fault",
                    {{"route", "batch/login/"},
                     {"set", {{std::string("/data/playerGet/playerData/interstitialAds/") + member, value}}},
                     {"applied", true}}}}}});
    Load();
    Ads()->ShowInterstitialAdWithConstraints("SLOT_LEAVING", true);
    pilot.Wait(1);
    EXPECT_EQ(Count("show", ""), 0);
}

INSTANTIATE_TEST_SUITE_P(EachCooldown, AdsCooldownTest,
                         testing::Values(std::pair("firstAdSeconds", Json("lots")),
                                         std::pair("newMachineAdSeconds", Json(-4321)),
                                         std::pair("cooldownSeconds", Json(1e39))));
