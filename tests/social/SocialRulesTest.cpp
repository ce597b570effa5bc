/*
 * Checks rules of the social features that need no running app: which inbox records are listed and
 * what their button says, how ids are put into requests, and how a broadcast card words its times.
 * An inbox record goes through StatusOf first, and ButtonFor then takes that status together with
 * the record.
 */
#include "social/Social.h"
#include "social/broadcasts/BroadcastDataManager.h"
#include "social/broadcasts/BroadcastItem.h"
#include "social/inbox/InboxRules.h"

#include <gmock/gmock.h>

namespace {

TEST(SocialRulesTest, EachRecordGetsItsButton) {
    // A status that asks for attention outranks a claimedDate, which alone would read as PAID. A
    // read message loses its button even when it has a buttonText, unless it carries an action.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {R"({"type": "CASH_PRIZE"})", "CLAIM NOW!", true},
        {R"({"type": "CASH_PRIZE", "claimedDate": 5})", "PAID", false},
        {R"({"type": "CASH_PRIZE", "recordStatus": "CASH_ATTN_REQUIRED", "claimedDate": 5})", "ATTENTION REQUIRED",
         true},
        {R"({"type": "CASH_PRIZE", "recordStatus": "CASH_DENIED"})", "DENIED", false},
        {R"({"type": "INBOX_ITEM"})", "MARK AS READ", true},
        {R"({"type": "INBOX_ITEM", "read": true, "buttonText": "GO"})", "", false},
        {R"({"type": "INBOX_ITEM", "read": true, "action": "openshop"})", "CLAIM NOW!", true},
        {R"({"type": "INBOX_ITEM", "buttonText": "GO"})", "GO", true},
        {R"({"type": "SURVEY", "recordStatus": "CASH_UNCLAIMED"})", "", false},
    };
    for (const auto& [text, caption, enabled] : cases) {
        const auto record = FromJsonText<InboxDataModel>(text);
        const auto status = InboxRules::StatusOf(record);
        if (!status) {
            ADD_FAILURE() << text << " has no status.";
            continue;
        }
        const auto look = InboxRules::ButtonFor(*status, record);
        EXPECT_EQ(std::pair(look.caption, look.enabled), std::pair(std::string(caption), enabled)) << text;
    }
    EXPECT_FALSE(InboxRules::StatusOf({.type = "CASH_PRIZE", .recordStatus = "CASH_NEW_WORD"}));
}

TEST(SocialRulesTest, OldGiftsUnknownRecordsAndHiddenCashAreNotListed) {
    const DateTime now(2027, 3, 31);
    // A gift exactly thirty days old is still listed; one millisecond more drops it.
    const int64_t edge = now.AddDays(-30).ToUnixMilliseconds();
    EXPECT_TRUE(InboxRules::IsListed(ReceivedGiftDataModel{.dateReceived = edge}, now));
    EXPECT_FALSE(InboxRules::IsListed(ReceivedGiftDataModel{.dateReceived = edge - 1}, now));
    EXPECT_FALSE(InboxRules::IsListed(InboxDataModel{.type = "CASH_PRIZE"}, false));
    EXPECT_FALSE(InboxRules::IsListed(InboxDataModel{.type = "SWEEPS"}, true));
    EXPECT_TRUE(InboxRules::IsListed(InboxDataModel{.type = "OFFER"}, false));
}

TEST(SocialRulesTest, NoIdCanRedirectARequest) {
    // Values are escaped and not searched for places again: the first value, "{1}", stays text and
    // is not filled with the second.
    EXPECT_EQ(Social::Path("a/{0}/{1}", {"{1}", "../x?y"}), "a/%7B1%7D/..%2Fx%3Fy");
    // Escaping would leave dots as they are, so these ids are turned down whole.
    for (const char* id : {"", ".", ".."})
        EXPECT_FALSE(Social::Path("a/{0}", {id})) << id;

    EXPECT_EQ(ParseJson(BroadcastDataManager::GetBroadcastSubscriptionString(R"(x") {\)"))["query"],
              "subscription MySubscription {\n  onBroadcastRecordChanged(pk: \"x\\\") {\\\\\", sk: \"GAME\") {\n"
              "    actionData\n    pk\n    sk   }\n}");
    EXPECT_EQ(BroadcastsDataModel{"a-b-c-d-e-GAME"}.GetBroadcastIdWithoutGame(), "a-b-c-d-e");
    EXPECT_EQ(BroadcastsDataModel{"a-b-c-d-e"}.GetBroadcastIdWithoutGame(), "a-b-c-d-e");
}

TEST(SocialRulesTest, ABroadcastCardWordsItsTimes) {
    // From 29 hours the odd 5 are dropped, while exactly 24 hours still read as a clock. 243
    // seconds make the 04:03.
    const std::pair<double, const char*> countdowns[] = {
        {72 * 3600, "3 DAYS"}, {29 * 3600, "1 DAY"}, {24 * 3600, "24:00:00"}, {5 * 3600 + 243, "05:04:03"}, {0, "N/A"}};
    for (const auto& [seconds, text] : countdowns)
        EXPECT_EQ(BroadcastItem::EndsInString(TimeSpan::FromSeconds(seconds)), text);
    // Times go in as UTC. In January Eastern time is five hours behind, so 1:00 falls on the
    // evening before; in July it is four, so 12:30 reads 8:30.
    EXPECT_EQ(BroadcastItem::StartTimeText({2027, 1, 6, 1}), "JAN 5\n<size=30>8p ET</size>");
    EXPECT_EQ(BroadcastItem::StartTimeText({2027, 7, 6, 12, 30}), "JUL 6\n<size=30>8:30a ET</size>");
}

} // namespace
