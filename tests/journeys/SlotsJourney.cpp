/*
 * Plays a round of free spins with a sticky wild, leaves it midway for another machine and returns
 * to finish it. The spins sent, the pinned symbol and the coins together show that the round went
 * on where it stopped and was paid for once.
 */
#include "slots/engine/reels/StickyPool.h"
#include "tests/support/SlotMachineTest.h"

namespace {

class SlotsJourney : public SlotMachineTest {
protected:
    void UntilSpinsSent(size_t count) {
        pilot.Until("the spin was sent", [&] { return Spins().size() >= count; });
    }
};

} // namespace

TEST_F(SlotsJourney, StickyFreeSpinsAreLeftMidwayAndResumed) {
    Enter(Theme::SushiRoll);
    const uint64_t bet = SlotsHUD::Instance()->TotalBet();
    const uint64_t coins = Coins();
    Stage(R"({"spin": [
        {"window": [["A", "Scatter", "J"], ["Ten", "Scatter", "K"], ["K", "Scatter", "Q"], ["A", "Q", "J"], ["Wild", "A", "J"]]},
        {"window": [["A", "Q", "J"], ["Ten", "Ten", "K"], ["K", "A", "Q"], ["A", "Q", "Wild"], ["Q", "A", "J"]]},
        "lose", "lose", "lose", "lose", "lose"]})");
    // Three scatters on the first three reels win the free spins. The second window brings a wild
    // on reel 3, row 2, counted from 0, which is the cell checked later.
    SlotsPlay::Spin(pilot);
    UntilSpinsSent(2);
    EXPECT_EQ(Shown<StickyObject>(), 0) << "the wild of the spin that won them does not stick";
    UntilSpinsSent(4);
    ASSERT_EQ(Shown<StickyObject>(), 1);
    const Node pinned = Machine()->GetNode().GetComponentInChildren<StickyObject>()->GetNode();
    EXPECT_EQ(pinned.ChildCount(), 1);

    Enter(Theme::Fairy);
    EXPECT_EQ(Machine()->FreeSpinCounter(), 0);
    EXPECT_EQ(Shown<StickyObject>(), 0);
    Enter(Theme::SushiRoll);
    SlotsPlay::Finish(pilot);
    // One paid spin and five free ones, so a single bet is gone.
    ASSERT_EQ(Spins().size(), 6);
    EXPECT_THAT(Spins().back().call, testing::HasSubstr(fmt::format("/{}/", bet)));
    EXPECT_EQ(Cell(3, 2)->Symbol(), SlotSymbol::Wild);
    EXPECT_EQ(Coins(), coins - bet);

    Play("lose");
    EXPECT_NE(Cell(3, 2)->Symbol(), SlotSymbol::Wild);
    EXPECT_EQ(Coins(), coins - 2 * bet);
}
