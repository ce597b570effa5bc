/*
 * Checks how a set of five collectibles is completed, shown on the top bar's badge and exchanged
 * for its reward. The fixture launches the app with four of the five rings held, and a test adds
 * the last one through WinTheLastRing or a spin, then opens the collections and taps the claim
 * button. Faults staged in the sandbox cover refused and unreadable replies, after which the held
 * items and the coins must be unchanged. The last test checks the item tables and their bounds
 * directly.
 */
#include "lobby/topbar/TopBarHUD.h"
#include "platform/Preferences.h"
#include "player/PlayerDataManager.h"
#include "player/collections/CollectiblesManager.h"
#include "sandbox/Sandbox.h"
#include "tests/support/AppTest.h"
#include "tools/pilot/SlotsPlay.h"

namespace {

using namespace testing;

// The index is the number of the Rings collection, the same 2 that the grants below pass as cType.
constexpr const char* ringsClaim = "CollectionItemHandler[2].m_claimButton";

class CollectionsJourney : public AppTest {
protected:
    // The inventory is staged before the launch so that the app loads it. Item 0 is held twice,
    // which lets a test see that an exchange takes one of each and leaves the spare.
    CollectionsJourney() {
        pilot.Stage(R"({"sandbox": {"collectibles": {"Rings": {"0": 2, "1": 1, "2": 1, "3": 1}}}})");
        pilot.LaunchAndLoad();
    }

    // The ring is given to both sides, first in the sandbox and then in the app. With just the
    // first, the badge would not rise; with just the second, the backend would have no full set to
    // exchange.
    void WinTheLastRing() {
        pilot.Stage(R"({"sandbox": {"grant": {"cur10": [{"type": "COLLECTIBLE", "cType": 2, "cIndex": 4}]}}})");
        CollectiblesManager::Instance()->AddCollectible(CollectiblesType::Rings, 4, 1);
    }

    void OpenCollections() {
        pilot.Tap("TopBarHUD.collectionsButton");
        pilot.Until("CollectionOverlay");
    }

    static Label Badge() { return Label(TopBarHUD::Instance()->GetNode().Get<Node>("collectionNotif")); }
};

TEST_F(CollectionsJourney, TheFifthItemRaisesTheBadgeAndTheSetIsExchanged) {
    EXPECT_FALSE(Badge().ActiveSelf());
    WinTheLastRing();
    EXPECT_TRUE(Badge().ActiveSelf());
    EXPECT_EQ(Badge().Text(), "1");

    OpenCollections();
    pilot.Tap(ringsClaim);
    pilot.Until("TIMES COMPLETED: 1");
    EXPECT_FALSE(Badge().ActiveSelf());
    // Two were held and the exchange used one.
    EXPECT_EQ(CollectiblesManager::Instance()->GetCollectible(CollectiblesType::Rings, 0), 1);
    EXPECT_THAT(Preferences::GetString("collectibleCollected"), HasSubstr(R"("Rings":1)"));
    EXPECT_THAT(pilot.Events(), Contains(AllOf(HasSubstr("Rings"), HasSubstr("750000"))));
}

TEST_F(CollectionsJourney, AFifthItemWonInASpinIsExchangedForTheRewardOnScreen) {
    SlotsPlay::Enter(pilot, Theme::Fairy);
    SlotsPlay::Spin(pilot, Json::parse(R"({"kind": "lose",
        "drops": {"cur10": [{"type": "COLLECTIBLE", "cType": 2, "cIndex": 4}]}})"));
    SlotsPlay::Finish(pilot);
    // The spin's reply brought the item, so nothing is added by hand here. A count of 1 shows that
    // it was booked once.
    EXPECT_EQ(CollectiblesManager::Instance()->GetCollectible(CollectiblesType::Rings, 4), 1);
    EXPECT_EQ(Badge().Text(), "1");
    EXPECT_TRUE(pilot.Sees("COLLECTIBLE EARNED") && pilot.Sees("Diamond Ring"));

    pilot.Tap("TopBarHUD.m_backButton");
    pilot.Until("MainLobbyOverlay");
    OpenCollections();
    // Read after the spin has been paid, so that the difference below is the set's reward alone.
    const uint64_t coins = PlayerDataManager::Instance()->Coins();
    pilot.Tap(ringsClaim);
    pilot.Until("YOUR REWARD:");
    EXPECT_TRUE(pilot.Sees("750K"));
    EXPECT_THAT(pilot.Texts(), Contains("Golden Ticket")) << "the set pays one";
    pilot.Tap("RewardOverlay.claimBtn");
    pilot.UntilGone("RewardOverlay");
    EXPECT_EQ(PlayerDataManager::Instance()->Coins(), coins + 750'000);
    EXPECT_EQ(PlayerDataManager::Instance()->Coins(), static_cast<uint64_t>(pilot.Backend().CurrentPlayer().coins));
    EXPECT_TRUE(pilot.Sees("TIMES COMPLETED: 1"));
    EXPECT_FALSE(Badge().ActiveSelf());
}

TEST_F(CollectionsJourney, ARefusedExchangeKeepsTheSetForAnotherTry) {
    WinTheLastRing();
    OpenCollections();
    // The fault answers one request. The second tap on the claim button reaches the sandbox
    // normally and succeeds with the same set.
    pilot.Stage(R"({"sandbox": {"fault": {"route": "POST collectibles/", "status": 400}}})");
    pilot.Tap(ringsClaim);
    pilot.Until("Sorry there was a problem claiming");
    pilot.Tap("OK");
    EXPECT_FALSE(pilot.Sees("TIMES COMPLETED: 1"));
    pilot.Tap(ringsClaim);
    pilot.Until("TIMES COMPLETED: 1");
}

// An inventory that holds a count that cannot be read is taken as none that came: a refresh keeps the items held, where
// that count read as none, and an exchange pays nothing.
TEST_F(CollectionsJourney, AnInventoryThatCannotBeReadKeepsWhatWasHeld) {
    // The inventory travels as JSON text inside a JSON string. Item 1 is readable, but "lots" for
    // item 0 makes the whole inventory count as not received, so item 0 stays at 2.
    pilot.Stage(R"({"sandbox": {"fault": {"route": "category=collections",
        "set": {"/collectibles": "{\"Rings\": {\"0\": \"lots\", \"1\": 1}}"}, "applied": true}}})");
    WinTheLastRing();
    OpenCollections();
    // The refresh must be over before the count is read, or the check would pass on the old
    // inventory whatever the reply did.
    pilot.UntilGone("LoadingIndicatorOverlay");
    EXPECT_EQ(CollectiblesManager::Instance()->GetCollectible(CollectiblesType::Rings, 0), 2);

    const uint64_t coins = PlayerDataManager::Instance()->Coins();
    // The sandbox carries out the exchange, but its reply holds a negative count. The app must
    // then show the error and pay nothing.
    pilot.Stage(R"({"sandbox": {"fault": {"route": "POST collectibles/",
        "set": {"/playerCasinoData/collectibles": "{\"Rings\": {\"0\": -4321}}"}, "applied": true}}})");
    pilot.Tap(ringsClaim);
    pilot.Until("Sorry there was a problem claiming");
    pilot.Tap("OK");
    EXPECT_FALSE(pilot.Sees("YOUR REWARD:"));
    EXPECT_EQ(PlayerDataManager::Instance()->Coins(), coins);
    EXPECT_EQ(CollectiblesManager::Instance()->GetCollectible(CollectiblesType::Rings, 0), 2);
}

TEST_F(CollectionsJourney, AFailedRefreshShowsWhatWasHeldWithoutRewards) {
    pilot.Stage(R"({"sandbox": {"fault": {"route": "category=collections", "status": 400}}})");
    OpenCollections();
    for (const char* text : {"COLLECTION ERROR", "Reward unavailable", " x2"})
        EXPECT_TRUE(pilot.Sees(text)) << text;
}

TEST_F(CollectionsJourney, EachOfTheFiftyItemsHasItsOwnPictureAndNoOtherExists) {
    const auto collectibles = CollectiblesManager::Instance();
    std::set<std::string> pictures;
    // A set drops equal pictures, so ten collections of five items reach 50 only if no two encode
    // to the same bytes.
    for (const CollectiblesType collection : EnumValues<CollectiblesType>())
        for (int item = 0; item < COLLECTIBLES_COUNT; ++item)
            pictures.insert(collectibles->GetCollectionIcons(collection, item).EncodePng());
    EXPECT_EQ(pictures.size(), 50u);

    // These pairs step just past the last item, before the first item and past the last
    // collection. Adding to them must change nothing, and reading them gives 0, no picture and an
    // empty name.
    for (const auto& [number, item] : {std::pair{2, 5}, {2, -1}, {10, 0}}) {
        const auto collection = static_cast<CollectiblesType>(number);
        collectibles->AddCollectible(collection, item, 1);
        EXPECT_EQ(collectibles->GetCollectible(collection, item), 0);
        EXPECT_FALSE(collectibles->GetCollectionIcons(collection, item));
        EXPECT_EQ(collectibles->GetCollectionNames(collection, item), "");
    }
}

} // namespace
