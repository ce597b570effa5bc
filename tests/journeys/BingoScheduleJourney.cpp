/*
 * Journeys that take one lobby tile through the states its hourly round gives it, moving the clock
 * instead of waiting. Each test stages the player, opens the lobby, skips forward to a chosen time
 * and compares status, labels, dimming and what a join does. The first goes on into the round and
 * is paid, the second stays outside it.
 */
#include "engine/world/Clock.h"
#include "player/PlayerDataManager.h"
#include "tests/support/BingoLobbyTest.h"

using testing::Contains;
using testing::HasSubstr;

namespace {

/// The sandbox holds a Grand Prize round at half past each hour, and opens its doors ten minutes before.
class BingoScheduleJourney : public BingoLobbyTest {
protected:
    /// Skips to that time of the sandbox's first day, and waits for the lobby to show it.
    void SkipTo(int hour, int minute, int second, const char* status) {
        Clock::Skip(DateTime(2027, 3, 1, hour, minute, second) - Clock::UtcNow());
        pilot.Until(status, [status] { return GrandPrize()->data->buttonStatus == status; });
        // The countdown runs on meanwhile: after a skip to 17:40:00 the banner has left 40:00 and
        // reads 39:58 or so.
        pilot.Wait(1.5);
    }
    // A refused join opens no card menu but still reports its event.
    void ExpectRefused() {
        GrandPrize()->OnJoin();
        pilot.Wait(1);
        EXPECT_FALSE(pilot.Sees("BingoMenuOverlay"));
        EXPECT_THAT(pilot.Events(), Contains(HasSubstr("bingo_BINGO_PRIZE_ROUND")));
    }

    static Weak<BingoItem> GrandPrize() { return Tile(4); }
    static std::string TextOf(const char* field) { return BingoLobbyTest::TextOf(4, field); }
    static bool IsDimmed() { return GrandPrize()->GetNode().Get<bool>("dimmed"); }
};

} // namespace

TEST_F(BingoScheduleJourney, AnAnnouncedRoundCountsDownDimmedAndOpensItsDoorsOnTime) {
    StageBackend(R"({"player": {"tickets": 2}})");
    OpenLobby();
    EXPECT_EQ(GrandPrize()->data->buttonStatus, "COMING_SOON");
    EXPECT_THAT(TextOf("bannerText"), HasSubstr("STARTS IN 19:"));
    EXPECT_TRUE(IsDimmed());
    EXPECT_TRUE(GrandPrize()->isActiveish);
    ExpectRefused();

    SkipTo(17, 21, 0, "PLAY");
    EXPECT_EQ(TextOf("bannerText"), "LIVE NOW!");
    EXPECT_FALSE(IsDimmed());
    // Four rival calls fill the four places, so the player can win none.
    StageBackend(R"({"bingo": {"ballSeconds": 1, "rivalCalls": [3, 3, 3, 3], "hotSquares": []}})");
    GrandPrize()->OnJoin();
    pilot.Wait(1);
    // Two cards use up both staged tickets, hence the 0 below.
    pilot.Tap("2 CARDS");
    pilot.Until("NEXT ROUND STARTS IN:");
    EXPECT_TRUE(pilot.Sees("Guaranteed Minimum"));
    pilot.Wait(2);
    EXPECT_TRUE(pilot.Sees("53"));
    EXPECT_EQ(pilot.Backend().CurrentPlayer().tickets, 0);

    // None of the 4 places: the guaranteed minimum is the only prize.
    const uint64_t coins = PlayerDataManager::Instance()->Coins();
    Clock::Skip(DateTime(2027, 3, 1, 17, 30) - Clock::UtcNow());
    pilot.Until("the guaranteed minimum", [coins] { return PlayerDataManager::Instance()->Coins() > coins; });
    EXPECT_EQ(PlayerDataManager::Instance()->Coins(), coins + 250'000);
    EXPECT_EQ(PlayerDataManager::Instance()->Coins(), pilot.Backend().CurrentPlayer().coins);
}

TEST_F(BingoScheduleJourney, ADrawingRoundIsEndingSoonToThoseNotInIt) {
    StageBackend(R"({"player": {"tickets": 2}})");
    OpenLobby();
    SkipTo(17, 21, 0, "PLAY");
    SkipTo(17, 31, 0, "ENDING_SOON");
    EXPECT_EQ(TextOf("joinButton"), "ENDING SOON");
    EXPECT_EQ(TextOf("bannerText"), "LIVE NOW!");
    EXPECT_TRUE(IsDimmed());
    ExpectRefused();

    // The countdown runs to the doors, not to the draw: the next round is at 18:30, so its doors
    // open at 18:20, 40 minutes away.
    SkipTo(17, 40, 0, "COMING_SOON");
    EXPECT_THAT(TextOf("bannerText"), HasSubstr("STARTS IN 39:5"));
}
