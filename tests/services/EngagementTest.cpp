/*
 * Checks how links and push payloads become app actions, and when a push may act: on arrival, on
 * opening or both. Each table row holds an input with the outcome expected of it.
 */
#include "core/Uri.h"
#include "services/engagement/CustomPushNotificationListener.h"
#include "tests/support/Actions.h"

#include <gmock/gmock.h>

namespace {

TEST(EngagementTest, ReadsTheActionOfAButton) {
    // Values are split first and decoded after, so %26 gives "A&B C" without ending the value, and
    // "x=y" keeps its second equals sign. " FALSE" is trimmed and read in either case, while "no"
    // is not false and leaves the default, true.
    const std::pair<const char*, AppAction> cases[] = {
        {"brivanacasino://?action=openshop&returnToHome=%20FALSE", {"openshop", "", "", false}},
        {"brivanacasino://host/path?action=openshop&returnToHome=no#top", {"openshop", "", "", true}},
        {"https://a.example?action=claimpromo&arg2=false", {"claimpromo", "", "", true}},
        {"app:?arg1=A%26B+C&action=claimpromo&arg2=x=y", {"claimpromo", "A&B C", "x=y", true}},
        {"brivanacasino://", {}},
    };
    ExpectActions(cases, AppAction::FromQuery);
    // The third text has a scheme only inside its query, which must not count as its own.
    for (const char* text : {"", "openshop", "?action=https://a.example", "://?action=openshop"})
        EXPECT_FALSE(Uri::Parse(text)) << text;
}

TEST(EngagementTest, DecidesWhenAPushActs) {
    using Listener = CustomPushNotificationListener;
    // Names are matched exactly, so "OpenInAppMessage" is an ordinary action that waits for the
    // opening. An argument that is not text voids the whole payload.
    const struct {
        const char* payload;
        bool onArrival;
        bool onOpening;
    } cases[] = {
        {R"({"action": "openinappmessage"})", true, false},
        {R"({"action": "forceopeninappmessage"})", true, true},
        {R"({"action": "OpenInAppMessage"})", false, true},
        {R"({"action": "openshop"})", false, true},
        {R"({"action": "forceopeninappmessage", "arg2": 7})", false, false},
    };
    for (const auto& [text, onArrival, onOpening] : cases) {
        const Json payload = Json::parse(text);
        EXPECT_EQ(Listener::ActionOnArrival(payload, true).has_value(), onArrival) << text;
        EXPECT_FALSE(Listener::ActionOnArrival(payload, false)) << text;
        EXPECT_EQ(Listener::ActionOnOpening(payload).has_value(), onOpening) << text;
    }
    EXPECT_EQ(Listener::ActionOnOpening({{"action", "promo"}, {"arg2", "false"}}),
              (AppAction{"promo", "", "false", true}));
}

} // namespace
