#pragma once

#include "sandbox/Sandbox.h"

#include <gmock/gmock.h>

/// The sandbox alone, in memory, on a clock that the test moves. An unknown route or an exception fails the test.
class SandboxTest : public testing::Test {
protected:
    explicit SandboxTest(bool veteran = true)
        : backend({.clock = [this] { return now; },
                   .assetDirectory = assets,
                   .veterans = veteran,
                   .onFault = [this](const std::string& fault) { faults.push_back(fault); }}) {}

    void TearDown() override { EXPECT_THAT(faults, testing::IsEmpty()); }

    /// As the current player, for whose id "{player}" stands.
    Json Get(const std::string& address) { return backend.Ask("GET", address); }
    Json Post(const std::string& address, const Json& body = {}) { return backend.Ask("POST", address, body); }
    void Stage(const char* orders) { backend.Stage(Json::parse(orders)); }

    /// A second at a time. To jump, set `now`.
    void Wait(int seconds) {
        for (; seconds > 0; --seconds) {
            now = now.AddSeconds(1);
            backend.Advance();
        }
    }

    const std::filesystem::path assets =
        std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets";
    DateTime now{2027, 3, 1, 17};
    std::vector<std::string> faults;
    sandbox::Sandbox backend;
};
