/*
 * Drives the gateway against a staged backend and checks what callers get back when sends are
 * lost, refused or garbled. The tests stage faults first, then send requests whose callbacks
 * gather in the shared `replies`, and move the app on through `pilot` until an answer arrives. The
 * backend's record of sends then tells how many there were, how far apart and to which host.
 * RequestsTest begins signed in; CredentialsTest does not, because there the login itself is made
 * to fail.
 */
#include "backend/models/BaseModels.h"
#include "engine/world/Clock.h"
#include "shell/loading/LoadingIndicatorOverlay.h"
#include "tests/backend/GatewayFixture.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class RequestsTest : public GatewayFixture {
protected:
    RequestsTest() { SignIn(); }

    void Probe() { gateway->SignedGet("probe", "", Keep()); }
    // Takes the first reply and drops others that came with it, so replies must be counted before
    // this is called.
    Json NextReply() {
        pilot.Until("a reply", [&] { return !replies.empty(); });
        return std::exchange(replies, {}).front();
    }
    // The gaps lie between sends, so a single send gives none and six give five. `replies` must be
    // empty beforehand, or the end condition already holds.
    std::vector<int> GapsUntilAnswered() {
        return Gaps([&] { return Count("probe"); }, [&] { return !replies.empty(); });
    }
    /// "1" for the first host and "2" for the second.
    std::string Hosts(std::string_view call) const {
        std::string hosts;
        for (const auto& exchange : pilot.Backend().Sent(call))
            hosts += exchange.host.ends_with("18443") ? '1' : '2';
        return hosts;
    }
};

TEST_F(RequestsTest, EveryOutcomeArrivesAsOneObject) {
    // An object sent with status 200 passes unchanged. An error status keeps the backend's own
    // errorCode and adds networkErrorCode; an empty object gets the status text for both. A body
    // that is no JSON object is replaced by a failure, even at 200. A query succeeds once its data
    // has a member, though that member be null; with null data, the errors' text becomes the
    // errorCode.
    const struct {
        bool isQuery;
        int status;
        const char* body;
        const char* expected;
    } cases[] = {
        {false, 200, R"({"items":[1]})", R"({"items":[1]})"},
        {false, 404, R"({"status":false,"errorCode":"X"})",
         R"({"status":false,"errorCode":"X","networkErrorCode":"404"})"},
        {false, 500, "{}", R"({"status":"false","errorCode":"500","networkErrorCode":"500"})"},
        {false, 502, "<html>", R"({"status":false,"errorCode":"502","networkErrorCode":"502","data":null})"},
        {false, 200, "[1]", R"({"status":false,"errorCode":"200","networkErrorCode":"200","data":null})"},
        {true, 200, R"({"data":{"a":null}})", R"({"data":{"a":null},"status":true})"},
        {true, 200, R"({"data":null,"errors":[1]})",
         R"({"status":false,"errorCode":"[1]","networkErrorCode":"-1","data":null})"},
        {true, 200, R"({"data":{}})", R"({"status":false,"errorCode":null,"networkErrorCode":null,"data":null})"},
    };
    for (const auto& [isQuery, status, body, expected] : cases) {
        StageSandbox("fault", {{"route", isQuery ? "graphql" : "probe"}, {"status", status}, {"body", body}});
        // Probe returns nothing, so the cast gives both branches of the conditional the same type.
        isQuery ? void(gateway->SignedQuery("", "{}", Keep())) : Probe();
        EXPECT_EQ(JsonText(NextReply()), expected);
    }
}

TEST_F(RequestsTest, ALostRequestIsRetriedFiveTimesOnTheOtherHost) {
    // Six drops use up the first send and all five retries, so nothing is left to answer the
    // request but the failure itself.
    StageFault(R"({"route": "probe", "drop": true, "times": 6})");
    Probe();
    pilot.Wait(0.9);
    EXPECT_FALSE(LoadingIndicatorOverlay::IsShown());
    pilot.Until("the second send", [&] { return Count("probe") == 2; });
    pilot.Wait(0.2);
    EXPECT_TRUE(LoadingIndicatorOverlay::IsShown());
    // The watch starts after the second send, so the first gap it can measure is from the third to
    // the fourth. The delays of 1 and 2 seconds before that are already past.
    EXPECT_THAT(GapsUntilAnswered(), ElementsAre(4, 8, 15));
    pilot.Wait(1);
    EXPECT_FALSE(LoadingIndicatorOverlay::IsShown());
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(JsonText(NextReply()),
              R"({"status":false,"errorCode":"Connection refused","networkErrorCode":"0","data":null})");

    StageFault(R"([{"route": "probe", "stall": true}, {"route": "probe", "body": {"status": true}}])");
    Probe();
    // A stalled send is given up after the default timeout, and the first retry follows a second
    // later.
    EXPECT_THAT(GapsUntilAnswered(), ElementsAre(AWSController::defaultTimeout + 1));
    // The record covers both requests: 122222 for the six lost sends, then 12 for the stalled one.
    // A retry moves to the second host and stays there, yet a new request starts at the first
    // again.
    EXPECT_EQ(Hosts("probe"), "12222212");

    // GapsUntilAnswered leaves its answer in place, and NextReply would return that one instead of
    // the query's.
    replies.clear();
    StageFault(R"([{"route": "graphql", "drop": true}, {"route": "graphql", "body": {"data": {"a": 1}}}])");
    gateway->SignedQuery("", "{}", Keep());
    EXPECT_TRUE(AWSResponseModels::Succeeded(NextReply()));
    // A query starts at the second host, so its retry goes the other way.
    EXPECT_EQ(Hosts("graphql"), "21");
}

TEST_F(RequestsTest, AForbiddenRequestRenewsTheCredentialsEvenWithAnEmptyBody) {
    StageFault(R"({"route": "probe", "status": 403, "body": "", "times": 6})");
    Probe();
    EXPECT_THAT(GapsUntilAnswered(), ElementsAre(1, 2, 4, 8, 15));
    EXPECT_EQ(NextReply()["networkErrorCode"], "403");
    // One fetch belongs to the sign-in and five to the retries, each of which renews the
    // credentials first.
    EXPECT_EQ(Count("GetCredentialsForIdentity"), 6u);

    pilot.Stage(R"({"marketing": {"settings": {"AuthEnabled": false}}})");
    const size_t timeChecks = Count("servertime");
    StageFault(R"({"route": "probe", "status": 403})");
    Probe();
    // With AuthEnabled off, a 403 is final: one send, hence no gaps, and no new question about the
    // server's time.
    EXPECT_THAT(GapsUntilAnswered(), IsEmpty());
    EXPECT_EQ(Count("servertime"), timeChecks);
}

TEST_F(RequestsTest, ManyRequestsSharingTheRetriesAreEachAnsweredOnce) {
    StageFault(R"({"route": "probe", "status": 403, "times": -1})");
    for (int request = 0; request < 7; ++request) {
        Probe();
        // Spreads the starts by 0, 3, 6 and up to 18 frames, so that the requests come to their
        // retries at different moments.
        pilot.Frames(request * 3);
    }
    pilot.Until("every answer", [&] { return replies.size() >= 7; }, 200);
    // Outlasts the longest retry delay of 15 seconds, so that a second answer to some request
    // would still be counted.
    pilot.Wait(20);
    EXPECT_EQ(replies.size(), 7u);
}

TEST_F(RequestsTest, ARequestEndsAfterItsOwnRetriesWhileOthersKeepSucceeding) {
    StageFault(R"([{"route": "probe", "status": 403, "times": -1}, {"route": "other", "body": {"status": true},
                   "times": -1}])");
    Probe();
    // The probe's delays add up to 1 + 2 + 4 + 8 + 15 = 30 seconds, well within the bound. A
    // success of the other route each second must not restart the probe's count of retries.
    for (int second = 0; second < 120 && replies.empty(); ++second) {
        gateway->SignedGet("other", "", [](const Json&) {});
        pilot.Wait(1);
    }
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(NextReply()["networkErrorCode"], "403");
    EXPECT_EQ(Count("probe"), 6u);
    pilot.Wait(2);
    EXPECT_FALSE(LoadingIndicatorOverlay::IsShown());
}

TEST_F(RequestsTest, AnAwaitedRequestEndsOnlyAfterItsOwnCallbackAndGoesWithItsRoutine) {
    StageFault(R"([{"route": "probe", "drop": true}, {"route": "other", "body": {}}, {"route": "probe", "body": {}}])");
    const RoutineHandle awaited = gateway->StartRoutine(gateway->SignedPostAsync("probe", "", Keep()));
    // The first send is lost by now and its retry is due only after a second, so the other request
    // runs and ends in between. It must not end the awaiting routine.
    pilot.Wait(0.3);
    gateway->SignedGet("other", "", {});
    pilot.Until("the routine to end", [&] { return !awaited; });
    EXPECT_EQ(replies.size(), 1u);

    StageFault(R"({"route": "abandoned", "drop": true, "times": -1})");
    const RoutineHandle abandoned = gateway->StartRoutine(gateway->SignedPostAsync("abandoned", "", Keep()));
    // The indicator shows shortly after the second send, so two sends of the abandoned request
    // have gone out when its routine is stopped.
    pilot.Until("LoadingIndicatorOverlay");
    abandoned.Stop();
    StageFault(R"({"route": "next", "body": {}})");
    gateway->SignedGet("next", "", {});
    // The third send would be due 2 seconds after the second, so this wait would catch it.
    pilot.Wait(5);
    EXPECT_EQ(replies.size(), 1u);
    // The abandoned request gives 12 and the next one 1: nothing was sent after the stop, and the
    // new request starts at the first host.
    EXPECT_EQ(Hosts("abandoned") + Hosts("next"), "121");
    EXPECT_FALSE(LoadingIndicatorOverlay::IsShown());
}

TEST_F(RequestsTest, SignaturesAndRenewalsFollowTheServersClock) {
    const auto registerDevice = [&] {
        gateway->SignedPost("player", R"({"deviceId": "d"})", Keep());
        return NextReply()["status"] == true;
    };
    StageSandbox("skipMinutes", 13.9);
    EXPECT_TRUE(registerDevice());
    EXPECT_EQ(Count("GetCredentialsForIdentity"), 1u);
    StageSandbox("skipMinutes", 90);
    EXPECT_TRUE(registerDevice());
    EXPECT_EQ(Count("GetCredentialsForIdentity"), 2u);
    // One send for each call: the credentials were renewed before the second request went out, not
    // after a refusal.
    EXPECT_EQ(Count("POST player"), 2u);

    // Only a readable time in a successful reply is believed. A 500 that carries a good time, an
    // empty list and an unreadable text all fall back to the app's own clock.
    const std::pair<const char*, std::optional<DateTime>> cases[] = {
        {R"({"body": {"items": [{"now": "2020-01-02 03:04:05"}]}})", DateTime(2020, 1, 2, 3, 4, 5)},
        {R"({"body": {"items": [{"now": "2020-01-02 03:04:05"}]}, "status": 500})", {}},
        {R"({"body": {"items": []}})", {}},
        {R"({"body": {"items": [{"now": "soon"}]}})", {}},
    };
    pilot.Wait(1);
    for (const auto& [fault, told] : cases) {
        StageFault(fault);
        int calls = 0;
        gateway->StartRoutine(AWSController::GetServerTime([&](DateTime now) {
            EXPECT_EQ(now, told.value_or(Clock::UtcNow())) << fault;
            ++calls;
        }));
        pilot.Wait(0.2);
        EXPECT_EQ(calls, 1);
    }
}

TEST_F(RequestsTest, ReportsAreUnsignedAndCanBeSwitchedOff) {
    gateway->SendDeviceInfo("APP_LOAD");
    gateway->SendAttributionInfo("Install", {{"network", "organic"}});
    // The attribution switch is set for one event, whose name is in lower case in the key though
    // the call says "Install".
    pilot.Stage(
        R"({"marketing": {"settings": {"ShouldSendDeviceInfo": false, "ShouldSendAttributionInfo_install": false}}})");
    gateway->SendDeviceInfo("APP_LOAD");
    gateway->SendAttributionInfo("Install", {});
    pilot.Wait(1);

    const auto reports = pilot.Backend().Sent("callhome");
    ASSERT_EQ(reports.size(), 2u);
    // Five hours behind UTC: -5 * 3,600,000 milliseconds.
    EXPECT_EQ(reports[0].body["localOffsetMilliseconds"], -18'000'000);
    EXPECT_EQ(reports[0].body["androidDeviceId"], AWSController::GetDeviceId());
    // The data travels as indented JSON text inside a string, not as a nested object.
    EXPECT_EQ(reports[1].body["attributionData"], "{\n  \"network\": \"organic\"\n}");
}

using CredentialsTest = GatewayFixture;

TEST_F(CredentialsTest, AGuestIsTriedSevenTimesAndThenOfferedAReload) {
    StageFault(R"({"route": "GetId", "drop": true, "times": 7})");
    Application::Post([&] { gateway->CognitoLogin(AWSController::AuthType::Facebook, [] { FAIL(); }); });
    const auto gaps = Gaps([&] { return Count("GetId"); }, [&] { return pilot.Sees("NoInternetOverlay"); });
    // Seven tries leave six gaps, 20 seconds in all, before the overlay appears.
    EXPECT_THAT(gaps, ElementsAre(1, 1, 2, 3, 5, 8));
    EXPECT_TRUE(pilot.Sees("CONNECTION FAILED"));
    EXPECT_EQ(gateway->currentAuthStatus, AWSController::AuthType::Guest);
}

TEST_F(CredentialsTest, AFederatedIdentityThatFailsCarriesOnAsAGuest) {
    // A refusal gives up on the identity at once, while lost sends do so only after seven tries.
    // Both faults are then used up, so the guest's own GetId gets through.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"route": "GetId", "status": 400, "body": {"__type": "NotAuthorizedException"}})", "Cognito NotAuthorized"},
        {R"({"route": "GetId", "drop": true, "times": 7})", "Cognito Knock to Guest"},
    };
    for (const auto& [fault, reason] : cases) {
        StageFault(fault);
        int calls = 0;
        gateway->CognitoLogin(AWSController::AuthType::Google, [&] { ++calls; });
        EXPECT_EQ(gateway->currentAuthStatus, AWSController::AuthType::Google);
        pilot.Until("credentials", [&] { return calls > 0; });
        // Leaves time for a second callback, which would break the count. `calls` lives only for
        // this round of the loop.
        pilot.Wait(1);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(gateway->currentAuthStatus, AWSController::AuthType::Guest);
        EXPECT_THAT(pilot.Events(), Contains(HasSubstr(reason)));
        EXPECT_FALSE(LoadingIndicatorOverlay::IsShown());
    }
}

} // namespace
