/*
 * Follows subscriptions from the request to the records their listeners hear, through shared
 * sockets, lost connections and unsubscribing. Two tests use the staged backend, which pushes
 * records and cuts sockets. The other two put ScriptedSockets in place of the socket service
 * before subscribing, and then play the server by calling the latest listener. Retry times,
 * listeners and open sockets are checked from outside, by attempts, replies and the count of live
 * sockets.
 */
#include "platform/Service.h"
#include "platform/WebSockets.h"
#include "tests/backend/GatewayFixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr auto request = R"({"query": "subscription { onNotice(pk: \"stop\") { pk text } }"})";

/// Sockets that do only what the test makes them do.
struct ScriptedSockets : WebSockets {
    // Counts itself in and out, so that `open` shows whether the gateway has let go of its
    // sockets. It refers to its owner and must not outlive it.
    struct Socket : WebSocket {
        explicit Socket(ScriptedSockets& owner) : owner(owner) { ++owner.open; }
        ~Socket() override { --owner.open; }
        void Send(const std::string& text) override { owner.sent.push_back(text); }
        ScriptedSockets& owner;
    };

    // Never calls the listener itself, so a connection neither opens nor fails until the test says
    // so. Each attempt replaces `latest`, and earlier listeners can no longer be reached.
    std::unique_ptr<WebSocket> Connect(const std::string&, const std::string&, Listener listener) override {
        ++attempts;
        latest = std::move(listener);
        return std::make_unique<Socket>(*this);
    }

    size_t attempts = 0;
    int open = 0;
    Listener latest;
    std::vector<std::string> sent;
};

class SubscriptionsTest : public GatewayFixture {
protected:
    SubscriptionsTest() { SignIn(); }

    RoutineHandle Subscribe(const std::string& data = request, AWSController::Callback callback = {}) {
        return gateway->StartRoutine(gateway->SubscribeAsync(data, "onNotice", callback ? callback : Keep()));
    }
    /// What the listeners heard of one pushed record.
    std::vector<Json> Push() {
        // Gives new subscriptions time to connect, since a record is pushed only once.
        pilot.Wait(0.5);
        StageSandbox("push", {{"onNotice", {{"pk", "stop"}, {"text", "hi"}}}});
        pilot.Wait(0.2);
        return std::exchange(replies, {});
    }
    void AwaitAttempt(const ScriptedSockets& sockets, size_t attempt) {
        // Waits for the exact number, so it has to be called before a further attempt is made.
        pilot.Until("a connection attempt", [&] { return sockets.attempts == attempt; });
    }

    // The pushed record has no status; the gateway adds it.
    const Json record = Json::parse(R"({"pk": "stop", "text": "hi", "status": true})");
};

TEST_F(SubscriptionsTest, IdenticalRequestsShareASocketAndAllComeBackAfterALossOfFocus) {
    // Stopping the routine does not end the subscription: its listener is the first of the three
    // that hear the record.
    Subscribe().Stop();
    Subscribe();
    // One added space makes this another request with its own socket, hence two connections for
    // three listeners.
    Subscribe(std::string(request) + " ");
    EXPECT_THAT(Push(), ElementsAre(record, record, record));
    EXPECT_EQ(Count("CONNECT"), 2u);

    // True keeps the subscriptions for ReSubscribeAsync. Calling that twice must not double them,
    // so three records come back, not six.
    gateway->UnSubscribeAsync(true);
    EXPECT_THAT(Push(), IsEmpty());
    EXPECT_EQ(pilot.Backend().SubscriptionCount(), 0u);
    gateway->ReSubscribeAsync();
    gateway->ReSubscribeAsync();
    EXPECT_THAT(Push(), SizeIs(3));
}

TEST_F(SubscriptionsTest, ADroppedOrExpiredSubscriptionComesBackEveryTime) {
    Subscribe();
    // Five mishaps are more than the four failures in a row that end a subscription, so each
    // recovery has to start the count afresh. Only the expiry fetches new credentials, one beyond
    // the sign-in's.
    for (const char* mishap : {"cut", "cut", "expired", "cut", "cut"}) {
        ASSERT_THAT(Push(), ElementsAre(record));
        StageSandbox("sockets", mishap);
        pilot.Wait(2);
    }
    EXPECT_THAT(Push(), ElementsAre(record));
    EXPECT_EQ(Count("GetCredentialsForIdentity"), 2u);
}

TEST_F(SubscriptionsTest, FourFailuresInARowAreReportedOnce) {
    auto& sockets = Provide<WebSockets, ScriptedSockets>();
    Subscribe();
    const auto gaps = Gaps([&] { return sockets.attempts; }, [&] { return !replies.empty(); });
    // A silent socket is given 30 seconds, and the pause before the next attempt doubles from 2 to
    // 4 to 8.
    EXPECT_THAT(gaps, ElementsAre(30 + 2, 30 + 4, 30 + 8));
    EXPECT_EQ(replies.front()["errorCode"], "Websocket failed to connect.");

    const std::string error = R"({"type": "connection_error"})";
    Subscribe();
    // The earlier failure used attempts 1 to 4, and a new subscription gets four of its own. These
    // fail by a message, whose whole text becomes the errorCode.
    for (size_t attempt = 5; attempt <= 8; ++attempt) {
        AwaitAttempt(sockets, attempt);
        sockets.latest.onOpen();
        sockets.latest.onMessage(error);
    }
    // Longer than the last pause of 8 seconds, so a ninth attempt or a second report would show.
    pilot.Wait(10);
    ASSERT_THAT(replies, SizeIs(2));
    EXPECT_EQ(replies.back()["status"], false);
    EXPECT_EQ(replies.back()["errorCode"], error);
    EXPECT_EQ(sockets.open, 0);
}

TEST_F(SubscriptionsTest, MalformedMessagesAreIgnoredAndNothingOutlivesAnUnsubscription) {
    auto& sockets = Provide<WebSockets, ScriptedSockets>();
    Subscribe(request, [&](const Json& reply) {
        replies.push_back(reply);
        // Unsubscribes while the record is being handed out, so the second listener must not hear
        // it.
        gateway->UnSubscribeAsync(false);
    });
    Subscribe();
    AwaitAttempt(sockets, 1);
    sockets.latest.onOpen();
    // The first four carry no record. The fifth is heard once, and the last arrives after the
    // unsubscription, on a listener that must still bear the call.
    for (const char* message :
         {"<html>", "[]", R"({"type": "ka"})", R"({"type": "data", "payload": {"data": {"onNotice": null}}})",
          R"({"type": "data", "payload": {"data": {"onNotice": {"n": 1}}}})",
          R"({"type": "data", "payload": {"data": {"onNotice": {"n": 2}}}})"})
        sockets.latest.onMessage(message);
    pilot.Wait(1);
    EXPECT_THAT(replies, ElementsAre(Json::parse(R"({"n": 1, "status": true})")));
    // No connection_ack was among the messages, so no start stands between the init and the stop.
    EXPECT_THAT(sockets.sent, ElementsAre(R"({"type":"connection_init"})",
                                          testing::MatchesRegex(R"(\{"type":"stop","id":"[-0-9a-f]{36}"\})")));
    EXPECT_EQ(sockets.open, 0);

    Subscribe();
    AwaitAttempt(sockets, 2);
    sockets.latest.onClosed("refused");
    // Still within the 2-second pause before a retry. Unsubscribing now must cancel that retry,
    // and the 5 seconds after it would reveal a third attempt.
    pilot.Wait(1);
    gateway->UnSubscribeAsync(false);
    pilot.Wait(5);
    EXPECT_EQ(sockets.attempts, 2u);
}

} // namespace
