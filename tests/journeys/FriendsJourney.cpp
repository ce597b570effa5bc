/*
 * Takes the social inbox through adding friends, sending gifts, following invite links and sharing
 * an invite, with backend replies that are refused, delayed or spoilt along the way. Faults are
 * staged on the sandbox backend, the pilot taps through the tabs, and results are read from list
 * columns, prompts, recorded requests and events. The moment of staging matters: what loading must
 * see is set before the inbox is opened, and what should strike a later request is set after it.
 * Most tests use the same few sandbox players, found by their position in the list of regulars.
 */
#include "engine/world/Application.h"
#include "sandbox/players/Regulars.h"
#include "social/InboxDataManager.h"
#include "social/friends/SuggestedFriendItem.h"
#include "social/gifts/SendGiftItem.h"
#include "tests/social/SocialTest.h"

using namespace testing;

namespace {

class FriendsJourney : public SocialTest {
protected:
    /// The first three are friends already; the fourth is Otto.
    std::string RegularsId(size_t index) {
        // The world is reachable inside the Edit callback, so the id is copied out to a string
        // that outlives it.
        std::string id;
        pilot.Backend().Edit([&](sandbox::World& world) { id = sandbox::Regulars(world)[index].id; });
        return id;
    }

    // Loads the app first, so anything that must already hold at loading has to be staged before
    // this call.
    void OpenTab(const char* caption) {
        Load();
        OpenInbox();
        pilot.Tap(caption);
    }
};

TEST_F(FriendsJourney, ASuggestionBecomesAFriendAndIsSentAGift) {
    OpenTab("FIND FRIENDS");
    // The refusal strikes one request: the first tap ends in an error and the same tap repeated
    // then succeeds.
    Refuse("POST player/friends");
    pilot.Tap("SuggestedFriendItem");
    Dismiss("There was an error adding Otto as a friend.");
    pilot.Tap("SuggestedFriendItem");
    Dismiss("Otto was successfully added as a friend.");
    // A new friend must leave the suggestions at once, without the tab being opened again.
    EXPECT_THAT(Column<SuggestedFriendItem>("m_name"), Not(Contains("Otto")));

    pilot.Tap("INBOX");
    pilot.Until("You and Otto are now friends.");
    pilot.Tap("SEND GIFTS");
    pilot.Until("SendGiftItem");
    // Rows count from zero, so this is the fourth row, the friend just added after the three who
    // were there.
    pilot.Tap("SendGiftItem[3]");
    Settle();
    EXPECT_THAT(Column<SendGiftItem>("m_button"), ElementsAre("SEND GIFT", "SEND GIFT", "SEND GIFT", "SENT"));
    EXPECT_THAT(pilot.Backend().Sent("POST gifts/send/").back().call, HasSubstr(RegularsId(3)));

    Refuse("POST gifts/send/all");
    pilot.Tap("SEND GIFTS TO ALL");
    Dismiss("Sorry, there was an error sending this gift.");
    pilot.Tap("SEND GIFTS TO ALL");
    Settle();
    // Three receivers and not four, because the friend who already got a gift is left out.
    EXPECT_EQ(pilot.Backend().Sent("POST gifts/send/all").back().body["receiverIds"].size(), 3);
    // One from the single gift and three from the batch; the refused batch adds none.
    EXPECT_EQ(EventCount("send_gift"), 4);

    // Opening it again while it is already open rebuilds the tab, so the sent state has to survive
    // in the data and not just in the old rows.
    InboxOverlay::Exist()->Open();
    pilot.Until("BatchSendGifts");
    EXPECT_THAT(pilot.Texts(), Contains("SENT").Times(5));
}

// A suggestion's count of mutual friends that the reply spoils shows none, where it read as 0 or as its sign.
TEST_F(FriendsJourney, MutualFriendsThatCannotBeReadShowNone) {
    // A word, a negative number, one far beyond an integer's range and a fraction: four ways for a
    // count to be unusable.
    const std::vector<Json> spoilt = {"lots", -4321, 1e39, 2.5};
    Json set = Json::object();
    for (size_t row = 0; row < spoilt.size(); ++row)
        set[fmt::format("/friends2/{}/mutualFriends", row)] = spoilt[row];
    // A sound count in the row after the spoilt ones proves that the column does show numbers.
    set["/friends2/4/mutualFriends"] = 3;
    pilot.Stage({{"sandbox", {{"fault", {{"route", "type=all"}, {"set", set}, {"applied", true}, {"times", -1}}}}}});
    OpenTab("FIND FRIENDS");
    pilot.Until("SuggestedFriendItem");
    const std::vector<std::string> shown = Column<SuggestedFriendItem>("m_mutualfriends");
    // Stops here if rows are missing, since the checks below index up to the fifth one.
    ASSERT_GE(shown.size(), spoilt.size() + 1);
    // Looking for any digit catches a 0 put in place of the bad value as well as part of the value
    // itself.
    for (size_t row = 0; row < spoilt.size(); ++row)
        EXPECT_THAT(shown[row], Not(ContainsRegex("[0-9]"))) << spoilt[row];
    EXPECT_EQ(shown[spoilt.size()], "Mutual friends: 3");
}

TEST_F(FriendsJourney, ComingBackToTheSendTabBuildsEachRowOnce) {
    // The late reply leaves time to leave the tab, return and reopen the inbox while the first
    // request is still waiting, so several builds could overlap.
    StageBackend(R"({"fault": {"route": "type=sent", "delay": 1}})");
    OpenTab("SEND GIFTS");
    pilot.Tap("INBOX");
    pilot.Tap("SEND GIFTS");
    InboxOverlay::Exist()->Open();
    // Longer than the one-second delay, so any late reply has had its chance to add rows.
    pilot.Wait(2);
    // An exact list, so a row built twice fails as surely as a missing one.
    EXPECT_THAT(Column<SendGiftItem>("m_name"), ElementsAre("Marisol", "Dexter", "Priya"));

    // With the permission switched off, reopening has to replace the rows with the notice.
    Set(R"({"IsFacebookUserFriendsPermEnabled": false})");
    pilot.Wait(0.2);
    InboxOverlay::Exist()->Open();
    Dismiss("Send Gifts is coming soon!");
    EXPECT_FALSE(pilot.Sees("SendGiftItem"));
    pilot.Back();
    pilot.UntilGone("InboxOverlay");
    // The tab still counts as the current one when the inbox closes, although it had nothing to
    // show.
    EXPECT_THAT(pilot.Events(), Contains(AllOf(HasSubstr("close_social"), HasSubstr("SEND_TAB"))));
}

TEST_F(FriendsJourney, AnInviteLinkAtAColdStartMakesAFriend) {
    // Set before loading, because a cold start finds the link waiting instead of receiving it
    // while running.
    Application::SetLaunchUrl("https://share.brivana.example/invite/" + RegularsId(3));
    Load();
    Dismiss("Otto was successfully added as a friend.");
    EXPECT_TRUE(InboxDataManager::Instance()->GetFriend(RegularsId(3)));
    EXPECT_EQ(EventCount("accept_invite"), 1);
}

TEST_F(FriendsJourney, ASilentLinkHidesOnlyItsSuccess) {
    Load();
    // The pause gives a prompt time to appear; without it the checks that none is seen would pass
    // too early.
    const auto follow = [this](const std::string& id) {
        pilot.Link("brivanacasino://?action=addfriend&arg2=true&arg1=" + id);
        pilot.Wait(0.6);
    };
    // A link to the player's own id is passed over without a word.
    follow(PlayerDataManager::Instance()->PlayerId());
    EXPECT_FALSE(pilot.Sees("PromptOverlay"));
    // Neither value can serve as an id: ".." means the parent folder in a path, and the other is
    // empty. Both show an error although the link asks for silence.
    for (const char* id : {"..", ""}) {
        follow(id);
        Dismiss("There was an error adding your friend.");
    }
    // Checked before the first valid id is followed, so it proves that none of the three links so
    // far led to a friend request.
    EXPECT_THAT(pilot.Backend().Sent("POST player/"), Each(Field(&sandbox::Exchange::call, Not(HasSubstr("friends")))));

    follow(RegularsId(3));
    EXPECT_FALSE(pilot.Sees("PromptOverlay"));
    EXPECT_TRUE(InboxDataManager::Instance()->GetFriend(RegularsId(3)));
    // Being friends already is not a success, so this message shows in spite of the silent link.
    follow(RegularsId(0));
    Dismiss("You're already friends with Marisol");
}

TEST_F(FriendsJourney, AnInviteIsSharedWithOrWithoutItsPicture) {
    OpenTab("FIND FRIENDS");
    // One fault for each of the two unsent invites: a picture that is not found, then one that
    // stalls. With both used up, the third invite gets its picture.
    StageBackend(R"({"fault": [{"route": "invite.jpg", "status": 404}, {"route": "invite.jpg", "stall": true}]})");
    for (const char* result : {"NotShared", "Unknown"}) {
        pilot.Stage({{"share", {{"next", result}}}});
        pilot.Tap("SEND INVITE");
        Dismiss("Invite not sent!");
        // The share goes ahead with an empty file name when the picture cannot be had.
        EXPECT_THAT(Recorded("share", "share").back(), HasSubstr(R"("file":"")"));
    }
    pilot.Tap("SEND INVITE");
    pilot.Until("SimulatedSheet");
    pilot.Tap("Mail");
    Dismiss("Thank you for inviting");
    EXPECT_THAT(Recorded("share", "share").back(),
                AllOf(HasSubstr("/invite/" + PlayerDataManager::Instance()->PlayerId()), HasSubstr("invite.jpg")));
    // Three shares were opened, but the two that were not completed are not counted.
    EXPECT_EQ(EventCount("send_invite"), 1);
}

TEST_F(FriendsJourney, WhatPlayersWroteIsShownAsWritten) {
    // A name made of rich text tags: if it were interpreted, the text would change size or vanish
    // instead of reading as typed.
    const std::string name = R"(<size=900><img src="http://x">)";
    const Json rogue{{"playerId", "rogue"}, {"playerName", name}, {"created", 1}};
    const Json gift{{"from", "rogue"}, {"message", "<u>hi</u>"}, {"dateReceived", 1'900'000'000'000}};
    // The friend has to exist before loading, while the gift reply is staged after it and before
    // the inbox asks for its messages.
    pilot.Stage({{"sandbox", {{"friends", Json::array({rogue})}}}});
    Load();
    pilot.Stage(
        {{"sandbox",
          {{"fault", {{"route", "type=received"}, {"body", {{"status", true}, {"data", Json::array({gift})}}}}}}}});
    OpenInbox();
    EXPECT_THAT(pilot.Texts(),
                IsSupersetOf(std::vector<std::string>{"<u>hi</u>", "You and " + name + " are now friends."}));
    EXPECT_TRUE(pilot.Sees("Sent by " + name + " on "));
    // The tags in the neighbouring messages must not swallow the others.
    EXPECT_TRUE(pilot.Sees("Welcome to Brivana Casino!"));

    pilot.Tap("SEND GIFTS");
    pilot.Until(name);
    // With a single friend there is no batch button.
    EXPECT_FALSE(pilot.Sees("BatchSendGifts"));
    // Handed in directly, so that someone who is already a friend also appears as a suggestion and
    // the name passes through that tab and its prompts.
    InboxDataManager::Instance()->InitSuggestedFriends({{"rogue", name}});
    pilot.Tap("FIND FRIENDS");
    EXPECT_THAT(pilot.Texts(), Contains(name));
    pilot.Tap("ADD FRIEND");
    Dismiss("There was an error adding " + name);
    InboxDataManager::Instance()->AddFriend("rogue", false);
    Dismiss("already friends with " + name);
}

} // namespace
