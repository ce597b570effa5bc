/*
 * Follows one Grand Prize round from its announcement to its payout, as seen by a player who
 * enters and by another who comes too late. Listed gives the state the app would show, WaitUntil
 * moves the clock on to the next stage, and SignIn changes who the current player is. The round's
 * own record and the entrant's coins are then read inside the backend, because by that time the
 * second player is signed in. A separate small test covers tournament points.
 */
#include "sandbox/areas/bingo/Round.h"
#include "sandbox/areas/bingo/Tournaments.h"
#include "tests/support/SandboxTest.h"

namespace sandbox {
namespace {

class BingoScheduleTest : public SandboxTest {
protected:
    /// The Grand Prize rounds, each with its list: "active" or "comingSoon".
    std::vector<std::pair<std::string, Json>> Listed() {
        // The active list is read first, so an open round always comes before an announced one and
        // the tests can rely on the index.
        const Json data = Get("bingo/list/{player}/active")["data"];
        std::vector<std::pair<std::string, Json>> rounds;
        for (const char* list : {"active", "comingSoon"})
            for (const Json& round : data[list])
                if (round["reportingShortCode"] == "BINGO_PRIZE_ROUND") rounds.emplace_back(list, round);
        return rounds;
    }
    void SignIn(const std::string& device) { Post("player", {{"identityType", "GUEST"}, {"deviceId", device}}); }
    Json Join(const std::string& round) { return Get("bingo/details/" + round + "/{player}/2"); }
    static int64_t At(int hour, int minute, int second = 0) {
        return DateTime(2027, 3, 1, hour, minute, second).ToUnixMilliseconds();
    }
    // Moves on in single steps instead of one jump, and does nothing if the time has already come.
    void WaitUntil(int64_t time) {
        while (now.ToUnixMilliseconds() < time)
            Wait(1);
    }
};

// The app shows a winner past the table's last place its last row, so that is what they are paid.
TEST(BingoTournamentPoints, PastTheLastPlaceComeTheLastPlacesPoints) {
    for (const auto& [place, points] : {std::pair(1, 100), {4, 20}, {5, 20}, {12, 20}})
        EXPECT_EQ(bingo::PointsForPlace(place), points) << place;
}

TEST_F(BingoScheduleTest, AGrandPrizeRoundIsAnnouncedOpensEndsSoonAndPaysItsGuaranteedMinimum) {
    SignIn("phone");
    // Staged after the sign-in, so that the tickets and the zero coins belong to this player. The
    // zero lets the final balance equal the prize.
    Stage(R"({"player": {"tickets": 4, "coins": 0}, "bingo": {"ballSeconds": 1, "rivalCalls": [20, 20, 20, 20]}})");
    // Kept now, since the current player is someone else once the second phone signs in.
    const std::string entrant = backend.CurrentPlayer().id;
    auto rounds = Listed();
    ASSERT_EQ(rounds.size(), 1);
    const std::string id = rounds[0].second["bingoId"];
    EXPECT_EQ(rounds[0].first, "comingSoon");
    EXPECT_EQ(rounds[0].second["startEpoch"], At(17, 20));
    EXPECT_EQ(rounds[0].second["tier2Prize"][0]["percent"], 100);
    // A round that is only announced refuses entry and leaves all 4 tickets. The join after it
    // opens takes one ticket for each of the 2 cards.
    EXPECT_EQ(Join(id)["errorCode"], "BINGO_ROUND_NOT_OPEN");
    EXPECT_EQ(backend.CurrentPlayer().tickets, 4);

    WaitUntil(At(17, 20));
    rounds = Listed();
    ASSERT_EQ(rounds.size(), 1);
    EXPECT_EQ(rounds[0].first, "active");
    EXPECT_EQ(rounds[0].second["bingoId"], id);
    EXPECT_EQ(rounds[0].second["buttonStatus"], "PLAY");
    EXPECT_EQ(Join(id)["data"]["playerBingoCards"].size(), 2);
    // 600 seconds from 17:20 is 17:30, so the wait until 17:30:15 ends 15 seconds after that.
    backend.Edit([&](World& world) { EXPECT_EQ(world.State<bingo::Round>(id).Record(world)["ballDropSeconds"], 600); });
    EXPECT_EQ(backend.CurrentPlayer().tickets, 2);
    EXPECT_EQ(Listed()[0].second["buttonStatus"], "RESUME");

    // Past the last ball that lets anyone in, others see it ending and the next one announced.
    WaitUntil(At(17, 30, 15));
    SignIn("another phone");
    rounds = Listed();
    ASSERT_EQ(rounds.size(), 2);
    EXPECT_EQ(rounds[0].first, "active");
    EXPECT_EQ(rounds[0].second["bingoId"], id);
    EXPECT_EQ(rounds[0].second["buttonStatus"], "ENDING_SOON");
    EXPECT_EQ(rounds[1].first, "comingSoon");
    EXPECT_EQ(rounds[1].second["startEpoch"], At(18, 20));
    EXPECT_EQ(Join(id)["errorCode"], "BINGO_ROUND_NOT_OPEN");

    // The finished round has left the list, and only the announced one is still there.
    WaitUntil(At(17, 31));
    EXPECT_EQ(Listed().size(), 1);
    Json winners;
    int64_t coins = 0;
    backend.Edit([&](World& world) {
        // The record holds its winners as JSON text, which has to be parsed before it can be
        // indexed.
        winners = Json::parse(std::string(world.State<bingo::Round>(id).Record(world)["winners"]));
        coins = world.FindPlayer(entrant)->coins;
    });
    // Four rivals were staged and the entrant never sent a call, yet they are listed fifth and
    // paid 250,000.
    ASSERT_EQ(winners.size(), 5);
    EXPECT_EQ(winners[4]["playerId"], entrant);
    EXPECT_EQ(winners[4]["rank"], 5);
    EXPECT_EQ(winners[4]["prize"]["cur3"], 250'000);
    EXPECT_EQ(coins, 250'000);
}

} // namespace
} // namespace sandbox
