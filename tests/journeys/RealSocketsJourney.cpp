/*
 * Runs the app against a sandbox server in a process of its own, over real HTTP and websocket
 * connections, to check certificates, signatures, timeouts, renewal and recovery. A fixture starts
 * the server, hands its configuration to the app and offers helpers that wait for one asynchronous
 * answer at a time. Tests that read the player sign in first, because the sign-in supplies the id
 * used by the later fetch. The last tests kill the server and start it again to see what survives.
 */
#include "backend/AWSController.h"
#include "engine/Loop.h"
#include "engine/world/Clock.h"
#include "engine/world/Time.h"
#include "platform/Service.h"
#include "platform/WebSockets.h"
#include "player/PlayerDataManager.h"
#include "tests/support/AppTest.h"
#include "tests/support/SandboxProcess.h"
#include "tests/support/SigningClient.h"

namespace {

/// These run in real time, so the game's waits between retries are hurried along.
constexpr float hurry = 20;

// A base class of its own, named before AppTest in the fixture: bases are built in that order, so
// the server exists when AppTest asks for its configuration, and it is destroyed after the app.
struct WithServer {
    SandboxProcess server;
};

struct RealSockets : WithServer, AppTest {
    explicit RealSockets(const Json& changes = Json::object())
        : AppTest({.width = 640, .height = 360, .configuration = server.Configuration(changes)}) {
        Time::SetScale(hurry);
    }

    // Cuts "/public/" from the storage endpoint, which leaves the address of the server that paths
    // are added to.
    static std::string Origin() { return Text::Replace(AWSController::slotsDataStorageEndpoint(), "/public/", ""); }
    static HttpRequest TimeRequest() { return {.url = Origin() + "/prod/util?param=servertime"}; }

    template <class T>
    T Await(const Pending<T>& pending) {
        // The result may be taken only once it is there, so the app is kept running until then.
        pilot.Until("an answer", [&] { return pending.IsDone(); });
        return pending.await_resume();
    }

    HttpResponse Send(const HttpRequest& request) {
        const Pending<HttpResponse> response;
        // The handle is held until the answer has come, because letting go of it drops the call.
        const auto call = Service<Http>().Send(request, response);
        return Await(response);
    }

    /// Through the gateway alone, with no scene.
    void SignIn() {
        const Pending<Json> reply;
        // The player request waits for the login callback, since it has to be signed with the
        // credentials the login brings. The lambda's copy of reply shares its result with the one
        // awaited below.
        AWSController::Instance()->CognitoLogin(AWSController::AuthType::Guest, [reply] {
            AWSController::Instance()->SignedPost("player", R"({"deviceId": "phone"})", reply);
        });
        playerId = Await(reply).at("playerId");
    }

    Json FetchPlayer() {
        // Needs the playerId that SignIn stores; without it the route would end in an empty id.
        const Pending<Json> reply;
        AWSController::Instance()->SignedGet("batch/login/" + playerId, "", reply);
        return Await(reply).at("data").at("playerGet").at("playerData");
    }

    std::string playerId;
};

// Without the trusted certificate the app has no reason to accept the one the server presents.
struct RealSocketsUntrusted : RealSockets {
    RealSocketsUntrusted() : RealSockets({{"backend", {{"trustedCertificate", nullptr}}}}) {}
};

// Port 1 on this machine stands for a host that does not answer, so requests to the first gateway
// fail.
struct RealSocketsDeadHost : RealSockets {
    RealSocketsDeadHost() : RealSockets({{"backend", {{"apiGatewayEndpoint", "localhost:1/prod"}}}}) {}
};

TEST_F(RealSocketsUntrusted, TheCertificateIsRefusedOnEveryRoad) {
    // The same request goes through the asynchronous and the blocking call. Status 0 means that no
    // HTTP answer was received at all.
    for (const HttpResponse& response : {Send(TimeRequest()), Service<Http>().SendBlocking(TimeRequest())}) {
        EXPECT_EQ(response.status, 0);
        EXPECT_THAT(response.transportError, testing::HasSubstr("certificate"));
    }

    const Pending<std::string> closed;
    // An opened connection fails the test at once; the refusal has to arrive as the reason for
    // closing.
    const auto socket = Service<WebSockets>().Connect(AWSController::graphSubscriptionEndpoint(), "graphql-ws",
                                                      {.onOpen = [] { ADD_FAILURE(); }, .onClosed = closed});
    EXPECT_THAT(Await(closed), testing::HasSubstr("certificate"));
}

TEST_F(RealSockets, AStatusIsNoTransportFailureButSilenceIsAndADroppedCallNeverAnswers) {
    // The faults are used up in order: the first request gets the 502 and the second gets silence.
    // Later requests to this route are answered normally.
    pilot.Stage(R"({"sandbox": {"fault": [{"route": "util", "status": 502, "body": "<html>"},
                                          {"route": "util", "stall": true}]}})");
    const HttpResponse refused = Send(TimeRequest());
    EXPECT_EQ(std::tie(refused.status, refused.body, refused.transportError), std::tuple(502, "<html>", ""));

    HttpRequest impatient = TimeRequest();
    impatient.timeoutSeconds = 0.3;
    EXPECT_EQ(Send(impatient).transportError, "Request timeout");
    EXPECT_NE(Send({.url = "file:///etc/hostname"}).transportError, "");
    EXPECT_NE(Service<Http>().SendBlocking({.url = "file:///etc/hostname"}).transportError, "");

    // The call is dropped as soon as it is sent, and its callback would fail the test. The request
    // that follows keeps the app running long enough for a late answer to show itself.
    Service<Http>().Send(TimeRequest(), [](const HttpResponse&) { ADD_FAILURE(); }).reset();
    EXPECT_TRUE(Send(TimeRequest()).Succeeded());
}

TEST_F(RealSockets, ATamperedBodyIsRefused) {
    const SigningClient client(Origin(), [this](const HttpRequest& request) { return Send(request); });
    HttpRequest request = client.Signed("POST", "/prod/player", R"({"deviceId": "phone"})", Clock::UtcNow());
    // The untouched request must pass first, so that the refusal below can only come from the
    // changed body.
    EXPECT_EQ(Send(request).status, 200);
    request.body = R"({"deviceId": "other"})";
    EXPECT_THAT(Send(request).body, testing::HasSubstr("InvalidSignatureException"));

    // An escaped segment reaches the sandbox as it was signed.
    const std::string address = "/prod/rewardedvideo/someone/A%20B%2FC";
    // This refusal concerns the player, not the signature, so the signature was accepted.
    // Unescaping %2F on the way would have changed the signed path.
    EXPECT_THAT(Send(client.Signed("POST", address, "", Clock::UtcNow())).body, testing::HasSubstr("NOT_THIS_PLAYER"));
}

TEST_F(RealSockets, CredentialsThatExpireMidPlayAreRenewed) {
    SignIn();
    pilot.Stage(R"({"sandbox": {"credentials": "expire", "player": {"coins": 41}}})");
    // The credentials were made to expire after the sign-in, so the fetch succeeds only if new
    // ones are obtained on the way.
    EXPECT_EQ(FetchPlayer()["coins"], 41);
}

TEST_F(RealSocketsDeadHost, TheSecondHostAnswers) {
    // Makes sure the first host really fails, or the rest would pass without the second one.
    ASSERT_FALSE(Send({.url = AWSController::GetApiMethodUrl("util", "param=servertime", false)}).Succeeded());
    SignIn();
    EXPECT_EQ(FetchPlayer()["status"], true);
}

TEST_F(RealSockets, AKilledWebsocketComesBackAndDeliversAgain) {
    SignIn();
    Json heard;
    AWSController& gateway = *AWSController::Instance();
    gateway.StartRoutine(gateway.SubscribeAsync(JsonText({{"query", R"(subscription S { onNotice { text } })"}}),
                                                "onNotice", [&](const Json& record) { heard = record; }));
    const auto pushUntilHeard = [&](const std::string& text) {
        pilot.Until("a pushed record", [&] {
            // The record is pushed again in every round, because one sent while the socket is down
            // reaches nobody.
            pilot.Stage({{"sandbox", {{"push", {{"onNotice", {{"text", text}}}}}}}});
            pilot.Wait(0.1);
            return Member(heard, "text") == text;
        });
    };
    pushUntilHeard("before");
    pilot.Stage(R"({"sandbox": {"sockets": "cut"}})");
    // This text is longer than 65,535 bytes, the most that the 16-bit length of a websocket frame
    // can state.
    pushUntilHeard(std::string(100'000, 'x'));
    // The handler writes to a local variable, so the subscription has to end before the test
    // returns.
    gateway.UnSubscribeAsync(false);
}

TEST_F(RealSockets, AKilledSandboxLosesNothingThatItConfirmed) {
    SignIn();
    const int64_t coins = FetchPlayer()["coins"];
    pilot.Stage(R"({"sandbox": {"grant": {"cur3": 1234}}})");
    // Killed right after the grant, with no time to shut down in order; whatever the new process
    // knows must have been saved by then.
    server.Kill();
    server.Start();
    EXPECT_EQ(FetchPlayer()["coins"], coins + 1234);
}

TEST_F(RealSockets, WithTheServerDownReloadGivesAWorkingAppWithNothingDoubled) {
    pilot.Stage(R"({"sandbox": {"player": {"coins": 7654321}}})");
    server.Kill();
    pilot.Launch();
    pilot.Until("CONNECTION FAILED");

    server.Start();
    pilot.Tap("RELOAD");
    pilot.UntilGone("CONNECTION FAILED");
    // Loading has to be seen to start first, as the wait for its end would otherwise be met before
    // it began.
    pilot.Until("LoadingOverlay");
    pilot.UntilGone("LoadingOverlay");
    EXPECT_EQ(PlayerDataManager::Instance()->Coins(), 7'654'321);
    // Parts left over from the failed launch would be counted here as a second copy.
    for (const char* name : {"GameLoader", "AWSController", "CasinoServer", "PlayerDataManager"})
        EXPECT_EQ(std::ranges::count(Loop::Components(), name, &Component::ClassName), 1) << name;
}

} // namespace
