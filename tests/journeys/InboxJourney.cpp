/*
 * Drives the inbox screen through the pilot against a simulated backend, and checks button
 * captions, the badge, the coins and the recorded events after each action. The tests share one
 * order: stage what the backend should hold, load, open the inbox, tap, then compare. Faults are
 * mostly set after loading, so that they meet the request the test is about.
 */
#include "social/InboxDataManager.h"
#include "social/inbox/InboxItem.h"
#include "social/inbox/InboxItems.h"
#include "tests/social/SocialTest.h"

using namespace testing;

namespace {

class InboxJourney : public SocialTest {
protected:
    // Waits for the reward popup to settle before tapping, and returns once it has gone, so that a
    // caller can read coins and badge at once.
    void TakeReward() {
        pilot.Until("YOUR REWARD:");
        Settle();
        pilot.Tap("RewardOverlay.claimBtn");
        pilot.UntilGone("RewardOverlay");
    }
};

TEST_F(InboxJourney, GiftsAreClaimedOneAtATimeOrAllAtOnce) {
    Load();
    const uint64_t coins = PlayerDataManager::Instance()->Coins();
    EXPECT_EQ(Badge(), "4");
    OpenInbox();
    // Three gifts and one message make up the 4 on the badge; the rows with an empty caption add
    // nothing to it.
    EXPECT_THAT(Column<InboxItem>("m_button"),
                ElementsAre("CLAIM NOW!", "CLAIM NOW!", "CLAIM NOW!", "MARK AS READ", "", "", ""));

    // The refusal is spent by the first tap: the same tap repeated after the error pays, so a
    // failed claim must leave the gift claimable.
    Refuse("POST gifts/claim");
    pilot.Tap("InboxItem");
    Dismiss("error claiming this gift");
    pilot.Tap("InboxItem");
    TakeReward();
    EXPECT_EQ(PlayerDataManager::Instance()->Coins(), coins + 25'000);
    EXPECT_EQ(Badge(), "3");
    EXPECT_TRUE(pilot.Sees("Accept 2 gifts sent from your friends!"));

    Refuse("POST gifts/claim");
    pilot.Tap("CLAIM GIFTS");
    Dismiss("error claiming these gifts");
    pilot.Tap("CLAIM GIFTS");
    TakeReward();
    // Measured from the start: 25,000 came from the single gift, so the two claimed together add
    // 50,000.
    EXPECT_EQ(PlayerDataManager::Instance()->Coins(), coins + 75'000);
    ExpectWalletInStep();
    EXPECT_EQ(Badge(), "1");
    EXPECT_THAT(pilot.Texts(), AllOf(Contains("CLAIMED").Times(3), Contains("GIFTS CLAIMED")));
    // One event for each gift paid; the two refused attempts add none.
    EXPECT_EQ(EventCount("claim_gift"), 3);
}

TEST_F(InboxJourney, AClaimThatOutlivesTheInboxStillPays) {
    Load();
    OpenInbox();
    // The late reply leaves time to close the inbox while the claim is under way, so the reward
    // has to appear without its overlay.
    StageBackend(R"({"fault": {"route": "POST gifts/claim", "delay": 1}})");
    pilot.Tap("CLAIM GIFTS");
    pilot.Back();
    TakeReward();
    EXPECT_FALSE(InboxOverlay::Exist());
    ExpectWalletInStep();
    EXPECT_EQ(Badge(), "1");
}

TEST_F(InboxJourney, AMessageLowersTheBadgeOnceAndKeepsItsAction) {
    StageBackend(R"({"inbox": [{"messageText": "a"}, {"action": "https://brivana.example", "buttonText": "VISIT"}]})");
    Load();
    OpenInbox();
    // VISIT is tapped twice on purpose. The link opens both times, but the message counts as read
    // once, which with MARK AS READ makes two events and leaves the three gifts on the badge.
    for (const char* caption : {"VISIT", "VISIT", "MARK AS READ"}) {
        pilot.Tap(caption);
        Settle();
    }
    EXPECT_THAT(Recorded("device", "openUrl"), SizeIs(2));
    EXPECT_THAT(pilot.Texts(), Contains("READ"));
    EXPECT_EQ(Badge(), "3");
    EXPECT_EQ(EventCount("mark_inbox_item_as_read"), 2);
}

TEST_F(InboxJourney, ACashPrizeIsConverted) {
    StageBackend(R"({"cashPrize": {"cur1": 10}})");
    Load();
    const uint64_t coins = PlayerDataManager::Instance()->Coins();
    EXPECT_EQ(Badge(), "5");
    OpenInbox();
    pilot.Tap("InboxItem");
    pilot.Tap("ClaimCashPromptOverlay.confirmCoinsGrp");
    pilot.Tap("ClaimCashPromptOverlay.confirmCoinsGrp");
    TakeReward();
    EXPECT_EQ(Column<InboxItem>("m_button").front(), "CLAIMED");
    EXPECT_EQ(Badge(), "4");
    EXPECT_GT(PlayerDataManager::Instance()->Coins(), coins);
    ExpectWalletInStep();
    // The app's 4 is three gifts and one message. The backend's inbox count is 1, so it too has
    // stopped counting the prize.
    EXPECT_EQ(pilot.Backend().Ask("GET", "batch/badges/{player}")["data"]["inbox"], 1);
}

TEST_F(InboxJourney, AReclaimCanBeCancelledAndTriedAgain) {
    StageBackend(R"({"cashPrize": {"recordStatus": "CASH_ATTN_REQUIRED", "messageText": "Wrong address"}})");
    Load();
    OpenInbox();
    EXPECT_TRUE(pilot.Sees("You won a $10 CASH prize!\nWrong address"));
    // Returns after the prompt has closed, so the badge read next shows the outcome: still 5 after
    // Cancel, 4 after submitting.
    const auto reclaim = [this](const char* choice) {
        pilot.Tap("ATTENTION REQUIRED");
        pilot.Until("SimulatedSheet");
        pilot.Tap(choice);
        pilot.UntilGone("ClaimCashPromptOverlay");
    };
    reclaim("Cancel");
    EXPECT_EQ(Badge(), "5");

    reclaim("Submit again");
    Dismiss("Your cash win is now pending.");
    EXPECT_EQ(Column<InboxItem>("m_button").front(), "PROCESSING");
    EXPECT_EQ(Badge(), "4");
}

TEST_F(InboxJourney, QueuedAvatarsAreFetchedOnce) {
    Load();
    OpenInbox();
    const auto list = InboxOverlay::Exist()->m_inboxItems;
    const std::string id = InboxDataManager::Instance()->Friends().front().playerId;
    const Image first(RequireTemplate("Glow").Instantiate(list->GetNode()));
    const Image second(RequireTemplate("Glow").Instantiate(list->GetNode()));
    // Kept so that the wait below can tell the fetched picture from the one the template came
    // with.
    const Sprite before = first.GetSprite();
    list->AddAvatarListId(id, first);
    list->AddAvatarListId(id, second);
    list->StartAvatarRequests();
    pilot.Until("the picture", [&] { return first.GetSprite() != before; }, 3);
    // Compared without a further wait: both images must have the picture by the time the first
    // does, from one request.
    EXPECT_EQ(first.GetSprite(), second.GetSprite());
    EXPECT_THAT(pilot.Backend().Sent("category=avatar"), SizeIs(1));
}

TEST_F(InboxJourney, OneFailedListLeavesTheOther) {
    Load();
    Refuse("GET gifts/list");
    OpenInbox();
    Dismiss("There was an error retrieving your gifts.");
    EXPECT_THAT(Column<InboxItem>("m_button"), ElementsAre("MARK AS READ", "", "", ""));

    Refuse("GET inbox");
    // Opens the overlay that is already there, which must fetch both lists again: the gifts
    // missing above are back, and the message is now the one left out.
    InboxOverlay::Exist()->Open();
    Dismiss("There was an error retrieving your inbox.");
    EXPECT_THAT(Column<InboxItem>("m_button"), ElementsAre("CLAIM NOW!", "CLAIM NOW!", "CLAIM NOW!", "", "", ""));
}

} // namespace
