#pragma once

#include "backend/AWSController.h"
#include "engine/world/Time.h"
#include "sandbox/Sandbox.h"
#include "services/engagement/EngagementManager.h"
#include "tests/support/AppTest.h"

/// The gateway and the sandbox with no scene, so that no request but the test's own is made.
class GatewayFixture : public AppTest {
protected:
    GatewayFixture() {
        EngagementManager::Instance();
        pilot.Wait(1);
    }

    void SignIn() {
        bool isSignedIn = false;
        gateway->CognitoLogin(AWSController::AuthType::Guest, [&] { isSignedIn = true; });
        pilot.Until("credentials", [&] { return isSignedIn; });
        pilot.Wait(0.1);
    }

    void StageSandbox(const std::string& order, const Json& value) { pilot.Stage({{"sandbox", {{order, value}}}}); }
    void StageFault(const char* fault) { StageSandbox("fault", Json::parse(fault)); }
    size_t Count(std::string_view call) const { return pilot.Backend().Sent(call).size(); }

    AWSController::Callback Keep() {
        return [this](const Json& reply) { replies.push_back(reply); };
    }

    /// Runs until `isDone`, and gives the whole seconds between one rise of `count` and the next.
    std::vector<int> Gaps(const std::function<size_t()>& count, const std::function<bool()>& isDone) {
        std::vector<double> times;
        const size_t before = count();
        pilot.Until(
            "the attempts to end",
            [&] {
                times.resize(count() - before, Time::RealElapsed());
                return isDone();
            },
            200);
        std::vector<int> gaps;
        for (size_t index = 1; index < times.size(); ++index)
            gaps.push_back(static_cast<int>(std::lround(times[index] - times[index - 1])));
        return gaps;
    }

    Weak<AWSController> gateway = AWSController::Instance();
    std::vector<Json> replies;
};
