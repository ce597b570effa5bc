#include "tests/support/PilotProcess.h"

#include <gtest/gtest.h>

namespace {

struct Monkey {
    const char* player;
    int seed;
};

class MonkeyJourney : public testing::TestWithParam<Monkey> {};

// Random taps, back keys and waits: a crash, a logged fault, a QML warning or a screen with no way on fails the run.
// A new player meets every tutorial on the way, so this also catches one that leaves the app under its scrim.
// Seed 7 signs in with a second account and then meets a request of the first one's that can never succeed.
TEST_P(MonkeyJourney, FindsAWayOnFromEveryScreen) {
    const Monkey run = GetParam();
    const PilotProcess pilot("--player " + std::string(run.player) + " --seed " + std::to_string(run.seed));
    pilot.Run("monkey 300\n");
}

INSTANTIATE_TEST_SUITE_P(Players, MonkeyJourney,
                         testing::Values(Monkey{"new", 1}, Monkey{"new", 2}, Monkey{"new", 3}, Monkey{"new", 7},
                                         Monkey{"veteran", 1}),
                         [](const testing::TestParamInfo<Monkey>& info) {
                             return std::string(info.param.player) + std::to_string(info.param.seed);
                         });

} // namespace
