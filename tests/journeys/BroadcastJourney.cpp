/*
 * Journeys of a viewer from the lobby card through connecting, watching and leaving a live show,
 * with a simulated video service and a backend that the tests can order to fail, delay or go off
 * air. They check the text on screen, whether the game's sound is muted, and what remains after
 * the overlay closes. The last two move the clock to see how a card and the broadcast list age.
 */
#include "backend/AWSController.h"
#include "engine/world/Clock.h"
#include "platform/Service.h"
#include "platform/standins/SoundStandIn.h"
#include "social/broadcasts/BroadcastItem.h"
#include "social/broadcasts/BroadcastOverlay.h"
#include "tests/social/SocialTest.h"

using namespace testing;

namespace {

class BroadcastJourney : public SocialTest {
protected:
    void SetUp() override { Load(); }

    static void Watch() { BroadcastOverlay::Instance()->OpenCurrent(); }

    void Leave() {
        pilot.Tap("BroadcastOverlay.closeButton");
        pilot.UntilGone("BroadcastOverlay");
    }

    static bool IsGameMuted() {
        // The cast is to a reference, so it throws if another sound service is in place.
        return dynamic_cast<SoundStandIn&>(Service<Sound>()).Volume(Sound::Channel::Effects) == 0;
    }
};

TEST_F(BroadcastJourney, AShowIsWatchedToItsEnd) {
    pilot.Tap("WATCH NOW");
    EXPECT_TRUE(pilot.Sees("Connecting to broadcast..."));
    pilot.Until("SIMULATED VIDEO");
    EXPECT_TRUE(IsGameMuted());

    pilot.Tap("CLAIM VIEWER BONUS");
    pilot.Until("YOUR REWARD:");
    Settle();
    pilot.Tap("RewardOverlay.claimBtn");
    pilot.UntilGone("CLAIM VIEWER BONUS");
    ExpectWalletInStep();

    pilot.Stage(R"({"video": {"error": 17}})");
    // The picture has to go first, or the wait for its return would be met by the one still
    // showing.
    pilot.UntilGone("SIMULATED VIDEO");
    pilot.Until("SIMULATED VIDEO");
    pilot.Stage(R"({"video": {"onAir": false}})");
    pilot.Until("Broadcast has ended.");
    EXPECT_FALSE(IsGameMuted());
    EXPECT_FALSE(pilot.Sees("SIMULATED VIDEO"));
}

TEST_F(BroadcastJourney, ThePromoButtonFollowsGoodRecordsAndClosingDropsOnlyThem) {
    // This subscription is not the broadcast's: the count falls from 2 to 1 on closing, which
    // shows that only the overlay's own was dropped.
    AWSController::Instance()->StartRoutine(AWSController::Instance()->SubscribeAsync(
        JsonText({{"query", R"(subscription S { onNotice(pk: "x") { pk } })"}}), "onNotice", [](const Json&) {}));
    pilot.Link("brivanacasino://?action=openbroadcast");
    pilot.Until("BroadcastOverlay");
    pilot.Until("CLAIM VIEWER BONUS");

    // The order matters: text that is not JSON leaves the button showing, an empty record hides
    // it, "7" does not bring it back, and the flag does.
    const std::pair<const char*, bool> records[] = {
        {R"("[oops")", true}, {"{}", false}, {R"("7")", false}, {R"({"promoButtonIsVisible": true})", true}};
    for (const auto& [actionData, shown] : records) {
        pilot.Stage({{"sandbox", {{"broadcastPromo", Json::parse(actionData)}}}});
        pilot.Wait(0.8);
        EXPECT_EQ(pilot.Sees("CLAIM VIEWER BONUS"), shown) << actionData;
    }

    EXPECT_EQ(pilot.Backend().SubscriptionCount(), 2);
    pilot.Back();
    pilot.UntilGone("BroadcastOverlay");
    EXPECT_EQ(pilot.Backend().SubscriptionCount(), 1);
    EXPECT_FALSE(IsGameMuted());
}

TEST_F(BroadcastJourney, EachWayOfJoiningEndsInItsMessage) {
    // Three failures with 17 are retried and the fourth attempt connects; a fourth failure gives
    // up.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"video": {"joinErrors": [109]}})", "is no longer live."},
        {R"({"video": {"joinErrors": [17, 17, 17]}})", "SIMULATED VIDEO"},
        {R"({"video": {"joinErrors": [17, 17, 17, 17]}})", "There was an error connecting"},
        {R"({"sandbox": {"fault": {"route": "POST video", "status": 400}}})", "There was an error connecting"},
        {R"({"video": {"onAir": false}})", "has no active broadcaster."},
    };
    for (const auto& [orders, message] : cases) {
        pilot.Stage(orders);
        Watch();
        pilot.Until(message);
        Leave();
    }
}

TEST_F(BroadcastJourney, AViewerClosedWhileConnectingLeavesNothingBehind) {
    StageBackend(R"({"fault": {"route": "POST video", "delay": 1}})");
    Watch();
    BroadcastOverlay::Exist()->OnPromoButton();
    Leave();
    // This outlasts the 1 second delay, so a join caused by the late reply would have been
    // recorded.
    pilot.Wait(2);
    EXPECT_THAT(Recorded("video", "joinChannel"), IsEmpty());

    // The first visit's wait for the broadcaster would run out during the second's.
    pilot.Stage(R"({"video": {"onAir": false}})");
    Watch();
    pilot.Wait(6);
    Leave();
    Watch();
    pilot.Wait(6);
    // By now 12 seconds have passed since the first visit began waiting, but only 6 since the
    // second did.
    pilot.Stage(R"({"video": {"onAir": true}})");
    pilot.Until("SIMULATED VIDEO");
}

TEST_F(BroadcastJourney, TheCardGoesFromComingSoonToEnded) {
    const auto card = MainLobbyOverlay::Exist()->GetNode().GetComponentInChildren<BroadcastItem>();
    const int64_t now = Clock::UtcNow().ToUnixMilliseconds();
    // After the 10 minute skip the start is 3.5 seconds away, shown as 00:00:03, and the end 6
    // seconds away.
    card->Init({.startEpoch = now + 603'500, .endEpoch = now + 606'000});
    card->SetActive(false);
    Clock::Skip(TimeSpan::FromMinutes(10));
    card->SetActive(true);
    EXPECT_TRUE(pilot.Sees("STARTS IN 00:00:03"));
    pilot.Tap("BroadcastItem");
    EXPECT_FALSE(BroadcastOverlay::IsShown());

    const Label watchText(card->GetNode().Get<Node>("watchText"));
    for (const char* stage : {"COMING SOON", "WATCH NOW", "ENDED"})
        pilot.Until(stage, [&] { return watchText.Text() == stage; }, 5);
}

TEST_F(BroadcastJourney, TheListGoesStaleAndSurvivesAFailedRefresh) {
    const auto manager = BroadcastDataManager::Instance();
    EXPECT_FALSE(manager->BroadcastsNeedsRefresh());
    pilot.Stage(R"({"clock": {"skipMinutes": 27}})");
    EXPECT_FALSE(manager->GetCurrentBroadcast());

    Refuse("GET broadcasts/list");
    for (const bool succeeds : {false, true}) {
        std::optional<bool> answer;
        manager->UpdateBroadcasts([&](bool status) { answer = status; });
        // The callback writes to a local of this pass, so it must have run before the pass ends.
        pilot.Until("the list", [&] { return answer.has_value(); });
        EXPECT_EQ(answer, succeeds);
        EXPECT_EQ(manager->BroadcastsNeedsRefresh(), !succeeds);
        // A failed refresh keeps the old list, which still has a show to offer.
        EXPECT_TRUE(manager->GetCurrentOrComingSoonBroadcast());
    }
}

} // namespace
