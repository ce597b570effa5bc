/*
 * Grants sweepstakes entries, lets the shortest drawing end, and checks that it is settled once
 * while the others keep their entries.
 */
#include "sandbox/areas/prizes/CashPrizes.h"
#include "tests/support/SandboxTest.h"

namespace {

using SandboxSweepstakes = SandboxTest;

TEST_F(SandboxSweepstakes, EntriesGoIntoEveryDrawingAndAreDrawnOnceWhenItEnds) {
    const auto entries = [this] {
        std::map<std::string, int> held;
        const Json reply = Get("player/{player}?category=list-active-sweeps");
        for (const Json& sweepstakes : reply.at("activeSweeps"))
            held[sweepstakes.at("shortCode")] = sweepstakes.at("totalEntries");
        return held;
    };
    // Prizes may be there already, so only the increase is checked.
    const size_t wonBefore = backend.StateOf<sandbox::CashPrizes>().prizes.size();
    Stage(R"({"grant": {"cur2": 50000000}})");
    const int held = entries().at("WEEKLY_SWEEP");
    EXPECT_GE(held, 50'000'000);

    now = now.AddHours(5);
    // The ended drawing starts again from 0. Asking for the entries twice before the prizes are
    // counted also shows that a second look does not draw again.
    EXPECT_EQ(entries().at("FLASH_SWEEP"), 0);
    EXPECT_EQ(entries().at("DAILY_SWEEP"), held);
    const auto won = backend.StateOf<sandbox::CashPrizes>().prizes;
    ASSERT_EQ(won.size(), wonBefore + 1);
    EXPECT_EQ(won.back().source, "Flash Giveaway");
}

} // namespace
