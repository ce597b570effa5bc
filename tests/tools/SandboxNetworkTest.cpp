/*
 * Checks how a stalled request and a request to an unknown route each end, and what the pilot's
 * request log keeps of them.
 */
#include "engine/world/Time.h"
#include "platform/Http.h"
#include "platform/Service.h"
#include "tests/support/AppTest.h"

namespace {

using SandboxNetwork = AppTest;

TEST_F(SandboxNetwork, AStalledCallTimesOutOnTheVirtualClockAndAnUnknownRouteFailsTheJourney) {
    pilot.Stage(R"({"sandbox": {"fault": {"route": "util", "stall": true}}})");
    std::optional<HttpResponse> response;
    const auto send = [&](const std::string& address) {
        return Service<Http>().Send({.url = "https://localhost:18443/prod/" + address, .timeoutSeconds = 10},
                                    [&](const HttpResponse& arrived) { response = arrived; });
    };

    const double sentAt = Time::RealElapsed();
    const auto stalled = send("util?param=servertime");
    pilot.Until("the time-out", [&] { return response.has_value(); });
    // Taken from before the send, so the whole 10-second limit is measured; 9.9 to 10.1 passes.
    EXPECT_NEAR(Time::RealElapsed() - sentAt, 10, 0.1);
    EXPECT_EQ(response.value_or(HttpResponse()).transportError, "Request timeout");

    const auto lost = send("nowhere");
    // The failure surfaces when the next frame runs, not from the send itself.
    EXPECT_THROW(pilot.Frames(1), Pilot::Failure);
    // A call that never got an answer is logged with status 0.
    EXPECT_THAT(pilot.Requests(), testing::ElementsAre("GET util?param=servertime -> 0", "GET nowhere -> 404"));
}

} // namespace
