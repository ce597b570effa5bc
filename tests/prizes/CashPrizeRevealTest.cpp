/*
 * Opens each kind of cash prize reveal in turn and reads back what the overlay shows, either on
 * digit reels or as plain text. One overlay instance serves every reveal, so the tests open the
 * next before the last has gone and count the callbacks to see that each arrives once. Time runs
 * at eight times its normal speed after the launch.
 */
#include "engine/world/Time.h"
#include "prizes/cash/CashPrizeRevealOverlay.h"
#include "tests/support/AppTest.h"

namespace {

struct CashPrizeReveal : AppTest {
    void SetUp() override {
        pilot.LaunchAndLoad();
        Time::SetScale(8);
    }

    static Weak<CashPrizeRevealOverlay> Reveal() { return CashPrizeRevealOverlay::Instance(); }
    static Node Part(const char* field) { return Reveal()->GetNode().Get<Node>(field); }

    /// "_" is a blank reel.
    static std::string Amount() {
        if (Part("plainAmount").ActiveInHierarchy()) return "text " + Label(Part("plainAmount")).Text();
        std::string digits;
        // A reel's digit runs from -1 for blank to 9, and adding 1 makes it an index into the
        // string: -1 gives "_", 7 gives "7". Hidden reels add nothing.
        for (const Node& reel : Reveal()->GetNode().Get<std::vector<Node>>("m_reelAssets"))
            if (reel.ActiveInHierarchy()) digits += "_0123456789"[reel.Get<int>("digit") + 1];
        return digits;
    }
};

TEST_F(CashPrizeReveal, EachKindShowsItsAmountAndCallsBackOnce) {
    int calls = 0;
    const Action done = [&] { ++calls; };
    // Each case holds the opening call, the expected amount and the unit written downwards. A
    // jackpot of 7 pads to three reels and 1000 turns to plain text, while VIP days have two
    // reels, so 365 is already too long.
    const std::tuple<Action, const char*, std::string> cases[] = {
        {[&] { Reveal()->OpenJackpotReveal(7, done); }, "__7", ""},
        {[&] { Reveal()->OpenJackpotReveal(205, done); }, "205", ""},
        {[&] { Reveal()->OpenJackpotReveal(1000, done); }, "text 1,000", ""},
        // Nothing of a figure that cannot be read, nor of one below nothing.
        {[&] { Reveal()->OpenJackpotReveal(::Amount<int>::Unreadable(), done); }, "", ""},
        {[&] { Reveal()->OpenJackpotReveal(-4321, done); }, "", ""},
        {[&] { Reveal()->OpenJackpotVIPReveal({.days = 30}, done); }, "30", "D\nA\nY\nS"},
        {[&] { Reveal()->OpenJackpotVIPReveal({.days = 365}, done); }, "text 365", "D\nA\nY\nS"},
        {[&] { Reveal()->OpenBingoVIPMoneyballReveal({.hours = 1}, done); }, "_1", "H\nO\nU\nR"},
        {[&] { Reveal()->OpenJackpotGoldenTicketReveal(5, done); }, "_5", ""},
        {[&] { Reveal()->OpenBingoMoneyballReveal(12, done); }, "", ""},
    };
    // Each opens while the last is still fading out.
    for (int opened = 0; const auto& [open, amount, unit] : cases) {
        open();
        ++opened;
        EXPECT_EQ(Amount(), amount);
        EXPECT_EQ(Part("m_vipDays").ActiveInHierarchy() ? Label(Part("m_vipDays")).Text() : "", unit);
        // The count must equal the number opened so far, so a second call from an earlier reveal
        // would leave this waiting until it fails.
        pilot.Until("the callback", [&] { return calls == opened; }, 2);
    }
    pilot.UntilGone("CashPrizeRevealOverlay");
    EXPECT_EQ(calls, std::ssize(cases));
}

TEST_F(CashPrizeReveal, OneThatIsReplacedStillCallsBackAndAMinigamesStays) {
    std::string calls;
    Reveal()->OpenJackpotReveal(1, [&] { calls += "a"; });
    pilot.Wait(0.2);
    // Replaces the first reveal 0.2 seconds in, and is itself replaced at once. Both callbacks
    // still have to arrive, in the order of opening.
    Reveal()->OpenBingoMoneyballReveal(2, [&] { calls += "b"; });
    Reveal()->OpenMinigameReveal(20);
    pilot.Wait(1.5);
    EXPECT_EQ(calls, "ab");
    // The minigame's reveal takes no callback and still stands after the wait, where the others
    // would have closed.
    EXPECT_EQ(Amount(), "_20");
    EXPECT_TRUE(pilot.TryTap("SLOTS")) << "the scrim has gone";
}

} // namespace
