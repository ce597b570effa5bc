/*
 * Checks what the attribution manager hands to its service, by reading back the calls that the app
 * under test records. A test sets the stage through settings, stored preferences or a change of
 * focus, calls the manager and compares the recorded calls. The records add up during a test, so
 * later checks count from what is already there.
 */
#include "platform/Preferences.h"
#include "services/attribution/AttributionManager.h"
#include "tests/support/AppTest.h"
#include "tests/support/Recorded.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

using AttributionTest = AppTest;

TEST_F(AttributionTest, ConnectsAtStartAndOnReturnWhileSwitchedOn) {
    AttributionManager::Instance();
    pilot.Frames(1);
    pilot.SetFocus(false);
    // One connection so far: losing the focus adds none, coming back does.
    EXPECT_THAT(Recorded("attribution", "connect"), ElementsAre(R"({"store":"GooglePlay"})"));
    pilot.SetFocus(true);
    EXPECT_THAT(Recorded("attribution", "connect"), SizeIs(2));

    pilot.Stage(R"({"marketing": {"settings": {"EnableAttribution": false}}})");
    pilot.SetFocus(false);
    pilot.SetFocus(true);
    // With attribution off the id is dropped as well, so no customer call may appear.
    AttributionManager::SetCustomerUserId("p1");
    EXPECT_THAT(Recorded("attribution", "connect"), SizeIs(2));
    EXPECT_THAT(Recorded("attribution", "customer"), IsEmpty());
}

TEST_F(AttributionTest, SendsEventsAsTheStoredPlayer) {
    // Nobody passes the id to the manager here. It reads the stored one and sends it ahead of the
    // first event, and once for both.
    Preferences::SetString("playerId", "p1");
    AttributionManager::Record_Event_DisplayInterstitial("unit", "SLOT_SPIN", true);
    AttributionManager::Record_Event_LevelUp(10, 500, 5);
    EXPECT_THAT(
        pilot.Events(),
        ElementsAre(
            R"(attribution customer {"id":"p1"})",
            R"(attribution event {"name":"brivanacasino.ad.display_interstitial","value":"unit_SLOT_SPIN_True"})",
            R"(attribution event {"name":"brivanacasino.player.level_up","value":"10"})",
            R"(attribution event {"name":"brivanacasino.player.level_up_10"})"));
}

TEST_F(AttributionTest, OnlySomeLevelsHaveAnEventOfTheirOwn) {
    // With a multiple of 1, level 50 still has its own event and level 51 has not. Level 0 has
    // none, a multiple of 5 picks 10 but not 12, and a multiple of 0 turns these events off
    // without a division by zero. The general event is sent in each case, so the counts are 2 or
    // 1.
    for (const auto& [multiple, level, events] :
         {std::tuple{1, 50, 2u}, {1, 51, 1u}, {1, 0, 1u}, {5, 10, 2u}, {5, 12, 1u}, {0, 10, 1u}}) {
        pilot.Stage({{"marketing", {{"settings", {{"AttributionLevelUpEventMultiple", multiple}}}}}});
        const size_t before = Recorded("attribution", "event").size();
        AttributionManager::Record_Event_LevelUp(level, 0, 0);
        EXPECT_EQ(Recorded("attribution", "event").size() - before, events) << multiple << " " << level;
    }
}

TEST_F(AttributionTest, APurchaseNeedsAWholeReceiptAndLeavesNoTraceOfIt) {
    const auto buy = [](const Json& receipt) {
        AttributionManager::Record_Event_Purchase("coins_1", "USD", 1, 4.99, "t1", JsonText(receipt));
    };
    // Four receipts that must send nothing: plain text, a payload that is an object and not JSON
    // inside a string, one without a signature, and one whose json is a number. The fifth is
    // whole, and its receipt and signature are masked in the record.
    buy("not a receipt");
    buy({{"Payload", {{"json", "data"}, {"signature", "signed"}}}});
    buy({{"Payload", R"({"json": "data"})"}});
    buy({{"Payload", R"({"json": 1, "signature": "signed"})"}});
    buy({{"Payload", R"({"json": "data", "signature": "signed"})"}});
    EXPECT_THAT(Recorded("attribution", "transaction"),
                ElementsAre(R"({"productId":"coins_1","currencyCode":"USD","quantity":1,"unitPrice":4.99,)"
                            R"("receipt":"***","signature":"***"})"));
}

} // namespace
