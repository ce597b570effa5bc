/*
 * Plays bingo rounds through the sandbox backend's routes and checks what each step charges,
 * refuses and pays. Stage sets up the player and the round, the fixture's helpers build the
 * addresses, and moving the clock brings the round to its end. Coins are read from the backend and
 * not from replies, so a repeated request that answers alike but pays twice would still show.
 */
#include "tests/support/SandboxTest.h"

namespace {

// Five lists of five, each with only its third entry set.
const Json middleRow = {{"daubedCards", std::vector(5, std::vector{0, 0, 1, 0, 0})}};

class BingoAreaTest : public SandboxTest {
protected:
    Json Join(const std::string& round, const std::string& rest = "2?bingoTier=STANDARD&betAmount=50000") {
        return Get("bingo/details/" + round + "/{player}/" + rest);
    }
    Json Listed() { return Get("bingo/list/{player}/active")["data"]["active"][0]; }
    bool Call(int card) {
        return !Post("bingo/" + first + "/{player}/" + std::to_string(card), middleRow)["data"]["bingoWins"].empty();
    }
    Json Claim(const std::string& location) { return Post("bingo/rewards/" + first + "/{player}/1/" + location); }
    int64_t Coins() { return backend.CurrentPlayer().coins; }

    const std::string first = "BINGO_SHOWDOWN_QUALIFIER-1";
};

TEST_F(BingoAreaTest, ChargesOnceAndPaysAValidCallOnceAtTheEnd) {
    Stage(R"({"player": {"coins": 1000000, "tickets": 1}, "bingo": {"luckyCards": 1, "moneyball": {"cur1": 3},
        "rivalCalls": [6, 6, 6, 6, 6, 6, 6], "hotSquares": [{"type": "cur3", "value": 700, "location": "B3"},
        {"type": "VIP", "value": 1, "metal": "GOLD", "location": "I3"}]}})");
    const std::string withSideBet = "2?bingoTier=STANDARD&betAmount=50000&goldenBet=true";
    // The same join sent twice gives the same reply and one charge: 2 cards at 50,000 take
    // 1,000,000 down to 900,000, and the single ticket is spent once.
    EXPECT_EQ(Join(first, withSideBet), Join(first, withSideBet));
    EXPECT_EQ(Coins(), 900'000);
    EXPECT_EQ(backend.CurrentPlayer().tickets, 0);
    EXPECT_EQ(Claim("B3")["errorCode"], "BINGO_NUMBER_NOT_DRAWN");
    Wait(15 + 3 * 4);
    EXPECT_FALSE(Call(1));
    // The call just refused is accepted after this wait with the same squares, so the answer
    // depends on how far the round has got.
    Wait(6);
    EXPECT_TRUE(Call(1));
    EXPECT_TRUE(Call(1));
    EXPECT_FALSE(Call(2));
    // B3 is worth 700 coins and I3 holds VIP instead, so the repeated claim must leave 900,000 +
    // 700 = 900,700.
    EXPECT_EQ(Claim("B3"), Claim("B3"));
    Claim("I3");
    EXPECT_EQ(Coins(), 900'700);
    EXPECT_EQ(Listed()["buttonStatus"], "RESUME");
    EXPECT_EQ(Listed()["hotSquareRewards"][0][0]["claimed"], true);

    Wait(8);
    // Read before the prizes are requested, which shows that the round's end pays them and not the
    // request. The end adds 1,000,000 and the briefcase's coins to the 900,700.
    const int64_t settled = Coins();
    EXPECT_NE(Listed()["bingoId"], first);
    EXPECT_EQ(Join(first)["errorCode"], "BINGO_DETAILS_ROUND_HAS_ENDED");
    Json prizes = Get("bingo/list/{player}/" + first)["data"];
    ASSERT_EQ(prizes.size(), 2);
    EXPECT_EQ(prizes[0]["cur1"], 3);
    Json& vip = prizes[1]["vipFulfillmentResult"];
    EXPECT_EQ(vip["cur3"], Coins());
    const int64_t briefcaseCoins = vip["briefcaseAwardList"][0]["items"][0]["value"];
    EXPECT_EQ(settled, 1'900'700 + briefcaseCoins);
    Json boards = Get("bingo/list/{player}/list-bingo-tournament-leaderboard")["data"];
    for (Json& board : boards)
        EXPECT_EQ(board["currentPlayersData"]["totalPoints"], 100);
    EXPECT_EQ(Get("bingo/list/{player}/player-history")["data"].size(), 1);
}

TEST_F(BingoAreaTest, RefusesBadEntriesAndTakesAStaleIdToTheOpenRound) {
    Stage(R"({"player": {"level": 1, "tickets": 1}})");
    for (const char* rest : {"0?bingoTier=STANDARD&betAmount=50000", "5?bingoTier=STANDARD&betAmount=50000",
                             "1?bingoTier=STANDARD&betAmount=-1", "1?bingoTier=HIGH_LIMIT&betAmount=1000000"})
        EXPECT_EQ(Join(first, rest)["status"], false) << rest;
    // Two cards against the one ticket staged.
    EXPECT_EQ(Join("BINGO_SHOWDOWN-1", "2")["errorCode"], "PLAYER_NO_TICKETS");

    Join(first);
    // An id whose round is long over leads to the round now open, unlike the first test, where
    // joining just after the end is an error.
    for (int gap = 0; gap < 2; ++gap) {
        now = now.AddHours(1);
        Wait(1);
    }
    EXPECT_EQ(Join(first)["data"]["bingoId"], "BINGO_SHOWDOWN_QUALIFIER-2");
}

TEST_F(BingoAreaTest, AnEndedTournamentPaysItsLeaderOnce) {
    Stage(R"({"player": {"coins": 0}, "grant": {"cur5": 5000}})");
    now = now.AddHours(1);
    Wait(3);
    EXPECT_EQ(Coins(), 5'000'000);
    EXPECT_EQ(Get("bingo/list/{player}/tournament-player-history")["data"].size(), 1);
}

} // namespace
