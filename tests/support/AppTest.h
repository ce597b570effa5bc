#pragma once

#include "engine/Diagnostics.h"
#include "tools/pilot/Pilot.h"

#include <gmock/gmock.h>

/// The engine, the platform and the sandbox on the virtual clock, with no scene loaded. Call `pilot.LaunchAndLoad()`
/// for the whole app. Any fault fails the test. There can be one in a process: run these through CTest, or singly.
class AppTest : public testing::Test {
protected:
    explicit AppTest(Pilot::Options options = {}) : pilot(std::move(options)) {}

    void TearDown() override { EXPECT_THAT(Diagnostics::TakeFaults(), testing::IsEmpty()); }

    Pilot pilot;
};
