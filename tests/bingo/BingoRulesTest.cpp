/*
 * Checks the bingo rules that need no running app: prize places, winner notes, rankings, the
 * reading of server figures, request texts, time texts and the ball bag. Models are mostly built
 * from JSON text, so parsing is tested along with the rule that uses it. A thread through many
 * cases is that an unreadable figure makes its whole table, card or record unreadable, which shows
 * as an empty optional, an empty list or a false IsReadable, never as a zero.
 */
#include "bingo/BingoDataManager.h"
#include "bingo/data/BingoPlaces.h"
#include "bingo/data/BingoRoundModels.h"
#include "bingo/data/BingoRoutes.h"
#include "bingo/lobby/BingoOffers.h"
#include "bingo/results/BingoResultsController.h"
#include "bingo/round/balls/BingoSet.h"
#include "bingo/round/panels/WinnerNotes.h"
#include "core/Format.h"

#include <gmock/gmock.h>

using namespace testing;

TEST(BingoRules, PlacesFollowTheRunningCountAndPointsMayOutlastPrizes) {
    // The middle row names no winners and so covers no place: place 1 gets 900, and 2 and 3 get
    // 50. The count is the longer of the two tables, 4 against 3, so place 4 has points but no
    // coins. Place 5 lies past both and still gives a prize, with zeros in it.
    const auto round = FromJsonText<BingoItemDataModel>(
        R"({"tier1Prize": [{"numWinners": 1, "cur3": 900}, {"cur3": 1}, {"numWinners": 2, "cur3": 50}]})");
    const auto tournament = FromJsonText<BingoTournamentPtr>(R"({"pointAllocation": [{"numWinners": 4, "cur5": 7}]})");
    EXPECT_EQ(BingoPlaces::Count(round, nullptr), 3);
    EXPECT_EQ(BingoPlaces::Count(round, tournament), 4);
    for (const auto& [place, coins, points] : {std::tuple{1, 900, 7}, {2, 50, 7}, {3, 50, 7}, {4, 0, 7}, {5, 0, 0}}) {
        const PrizeDataModel prize = BingoPlaces::PrizeFor(round, tournament, place).value();
        EXPECT_THAT(std::pair(prize.cur3.Number(), prize.cur5.Number()), Pair(coins, points)) << place;
    }
}

TEST(BingoRules, TheNextPrizeKeepsTheLastPointsPastThePointsTableAndTheListDoesNot) {
    const auto round = FromJsonText<BingoItemDataModel>(
        R"({"tier1Prize": [{"numWinners": 1, "cur3": 900}, {"numWinners": 3, "cur3": 50}]})");
    const auto tournament = FromJsonText<BingoTournamentPtr>(
        R"({"pointAllocation": [{"numWinners": 1, "cur5": 10}, {"numWinners": 1, "cur5": 4}]})");
    const auto unallotted = FromJsonText<BingoTournamentPtr>("{}");
    EXPECT_EQ(BingoPlaces::Count(round, tournament), 4);
    // place, coins, points listed, points of the next prize
    for (const auto& [place, coins, listed, next] :
         {std::tuple{1, 900, 10, 10}, {2, 50, 4, 4}, {3, 50, 0, 4}, {4, 50, 0, 4}}) {
        const PrizeDataModel prize = BingoPlaces::NextPrizeFor(round, tournament, place).value();
        EXPECT_THAT(std::pair(prize.cur3.Number(), prize.cur5.Number()), Pair(coins, next)) << place;
        EXPECT_EQ(BingoPlaces::PrizeFor(round, tournament, place).value().cur5.Number(), listed) << place;
        EXPECT_EQ(BingoPlaces::NextPrizeFor(round, unallotted, place).value().cur5.Number(), 0) << place;
        EXPECT_EQ(BingoPlaces::NextPrizeFor(round, nullptr, place).value().cur3.Number(), coins) << place;
    }
}

// One row that cannot be read spoils the table whole: no place, prize or next prize is counted from it, or from a
// round played for a tournament whose points table is spoilt, where the rows before it were counted and the rest
// dropped. Written back, it stays spoilt.
TEST(BingoRules, ATableWithARowThatCannotBeReadCountsNothing) {
    const std::string valid = R"({"numWinners": 1, "cur3": 900})";
    const auto tournament = FromJsonText<BingoTournamentPtr>(R"({"pointAllocation": [{"numWinners": 4, "cur5": 7}]})");
    const auto round = FromJsonText<BingoItemDataModel>(Format(R"({{"tier1Prize": [{0}]}})", valid));
    // Place 1 is asked for because the valid first row would cover it; an answer there would mean
    // that the rows before the bad one were still counted.
    const auto none = [](const BingoItemDataModel& spoilt, const BingoTournamentPtr& with) {
        return !BingoPlaces::Count(spoilt, with) && !BingoPlaces::PrizeFor(spoilt, with, 1) &&
               !BingoPlaces::NextPrizeFor(spoilt, with, 1);
    };
    for (const char* table :
         {R"([{"numWinners": "lots", "cur3": 50}])", R"([{"numWinners": -4321}])", R"([{"numWinners": 2.5}])",
          R"([{"numWinners": 2, "cur3": "lots"}])", R"([{"numWinners": 2, "cur3": 1e39}])",
          R"([{"numWinners": 2, "cur10": [{"type": "VIP", "metal": "GOLD", "days": "lots"}]}])", R"(["lots"])",
          "[null]", R"("lots")", R"({"numWinners": 2})", R"([{"numWinners": null, "cur3": 50}])",
          R"([{"numWinners": 2, "cur3": null}])"}) {
        // A spoilt row follows one that reads.
        const std::string rows = std::string(table).starts_with("[") ? "[" + valid + ", " + (table + 1) : table;
        const auto spoilt = FromJsonText<BingoItemDataModel>(Format(R"({{"tier1Prize": {0}}})", rows));
        const auto points = FromJsonText<BingoTournamentPtr>(Format(R"({{"pointAllocation": {0}}})", rows));
        EXPECT_TRUE(spoilt.tier1Prize.Spoilt() && !spoilt.tier1Prize.Rows()) << rows;
        // The spoilt rows are tried as the prize table without a tournament, then with a good one,
        // and last as the points table of a round whose own prizes read.
        EXPECT_TRUE(none(spoilt, nullptr) && none(spoilt, tournament) && none(round, points)) << rows;
        EXPECT_FALSE(BingoOffers::CashPool(FromJsonText<BingoPrizeTable>(rows))) << rows;
        EXPECT_TRUE(FromJson<BingoItemDataModel>(ToJson(spoilt)).tier1Prize.Spoilt()) << rows;
    }
    // A table given as null is none that can be read either; one left out is empty.
    EXPECT_TRUE(FromJsonText<BingoItemDataModel>(R"({"tier1Prize": null})").tier1Prize.Spoilt());
    EXPECT_FALSE(FromJsonText<BingoItemDataModel>("{}").tier1Prize.Spoilt());
    // An empty table, or a row that names no winners, still reads.
    for (const auto& [rows, places] : {std::pair{"[]", 0}, {R"([{"cur3": 1}, {"numWinners": 2}])", 2}}) {
        const auto table = FromJsonText<BingoPrizeTable>(rows);
        EXPECT_EQ(BingoPlaces::Count(table), places) << rows;
        EXPECT_EQ(BingoPlaces::Count(FromJson<BingoPrizeTable>(ToJson(table))), places) << rows;
    }
}

TEST(BingoRules, NotesClimbAsTheLastPrizesGo) {
    // Each row gives the total, the prizes remaining and the new winners, then the notes expected.
    // The first number rises by one for each prize gone: with 20 in all, 14 left gives 1 and 13
    // left gives 2. Three winners at once get 6, 7 and 8, so the last of them matches what remains
    // now. A negative remainder or number of winners gives no notes.
    const std::tuple<int, int, int, std::vector<WinnerNote>> cases[] = {
        {40, 39, 1, {{1, 1, true}}},
        {40, 38, 1, {}},
        {40, 20, 1, {{2, 0}}},
        {40, 0, 1, {{22, 0}}},
        {20, 13, 1, {{2, 0}}},
        {20, 14, 1, {{1, 0}}},
        {8, 0, 3, {{6, 0}, {7, 1}, {8, 2}}},
        {8, -1, 1, {}},
        {8, 5, -1, {}},
    };
    for (const auto& [total, remaining, winners, notes] : cases)
        EXPECT_EQ(WinnerNotes(total, remaining, winners), notes) << total << " " << remaining;
}

TEST(BingoRules, ThePlayersOwnRankReplacesALeaderOrFollowsThem) {
    auto board = FromJsonText<BingoTournamentRankingDataModel>(R"({"leaders": [{}, {}, {}]})");
    // With three leaders, place 3 takes over the last row and the list stays at three. Place 4,
    // and also 0 and -1, add a fourth row. The size is asserted first because back() on an empty
    // list is undefined.
    for (const auto& [place, rows] : {std::pair{3, 3u}, {4, 4u}, {0, 4u}, {-1, 4u}}) {
        board.currentPlayersData = {.name = "me", .place = place};
        ASSERT_EQ(board.GetRankings().size(), rows);
        EXPECT_EQ(board.GetRankings().back().name, "me");
    }
    // Without a leader list the ranking is empty, even though the player's own row is still set
    // from the loop.
    board.leaders.reset();
    EXPECT_THAT(board.GetRankings(), IsEmpty());
}

// A figure that cannot be read spoils the whole that it is part of, where it stood as 0 or was dropped.
TEST(BingoRules, AFigureThatCannotBeReadSpoilsItsWhole) {
    using Ladder = std::optional<std::vector<int64_t>>;
    // An empty ladder is a valid answer and differs from nullopt, which means unreadable. A bad
    // bet spoils the good ones on either side of it; 10.5 fails because bets are whole numbers,
    // and 1e39 because it is far beyond int64_t.
    for (const auto& [bets, ladder] : {std::pair<const char*, Ladder>{"[1000, 5000]", std::vector<int64_t>{1000, 5000}},
                                       {"[]", std::vector<int64_t>{}},
                                       {R"([1000, "lots", 5000])", std::nullopt},
                                       {"[null, 1000, 5000]", std::nullopt},
                                       {"[-4321, 1000]", std::nullopt},
                                       {"[1000, 1e39]", std::nullopt},
                                       {"[1000, 10.5]", std::nullopt}})
        EXPECT_EQ(FromJsonText<BingoBetDataModel>(Format(R"({{"betAmount": {0}}})", bets)).Bets(), ladder) << bets;

    // A countdown below zero is readable, but a ball below zero is not. In the last record the
    // moneyballs are JSON inside a string, so their bad ball comes to light after ProcessInnerJson
    // has parsed it.
    for (const auto& [record, readable] :
         {std::pair{R"({"ballDropOrder": [1, 2], "ballDropSeconds": -3})", true},
          {R"({"ballDropOrder": [1, null, 3]})", false},
          {R"({"ballDropOrder": [1, "lots"]})", false},
          {R"({"ballDropOrder": [1, -4321]})", false},
          {R"({"ballDropOrder": [1], "ballDropSeconds": 1e39})", false},
          {R"({"ballDropOrder": [1], "moneyballs": "[{\"ball\": \"lots\"}]"})", false}})
        EXPECT_EQ(FromJsonText<BingoProgressDataModel>(record).ProcessInnerJson().IsReadable(), readable) << record;

    for (const auto& [call, readable] : {std::pair{R"({"bingoWins": [[[1, 2]]], "invalidDaubs": [[4]]})", true},
                                         {R"({"bingoWins": [[[1, "lots"]]]})", false},
                                         {R"({"bingoWins": [[[1]]], "invalidDaubs": [[4, null]]})", false}})
        EXPECT_EQ(FromJsonText<BingoCallBingoDataModel>(call).IsReadable(), readable) << call;
    // The rows may differ in length and the card still reads; what makes it unreadable is a bad
    // number.
    EXPECT_EQ(NumbersOfCard(FromJsonText<BingoCardFigures>("[[1, 2], [16]]")), BingoMatrix({{1, 2}, {16}}));
    EXPECT_FALSE(NumbersOfCard(FromJsonText<BingoCardFigures>(R"([[1, 2], [16, "lots"]])")));

    // A leaderboard with one row that cannot be read shows none of them.
    for (const char* board :
         {R"({"leaders": [{"place": 1}, {"place": "lots"}]})", R"({"leaders": [{"place": 1, "totalPoints": -4321}]})",
          R"({"leaders": [{"place": 1}], "currentPlayersData": {"place": "lots"}})"})
        EXPECT_THAT(FromJsonText<BingoTournamentRankingDataModel>(board).GetRankings(), IsEmpty()) << board;
}

TEST(BingoRules, WireTextsKeepTheirFormAndEscapeWhatCameFromOutside) {
    // The text is escaped at two levels: ParseJson undoes that of the JSON body, and the query
    // that remains must still hold a backslash before the quote, or the key would end early. The
    // spacing is compared exactly too.
    EXPECT_EQ(Member(ParseJson(BingoDataManager::GetBingoQueryString("a\"b")), "query"),
              "query MyQuery {\n  getBingoRecord(pk: \"a\\\"b\", sk: \"BINGO\") {\n    ballDropOrder\n"
              "    ballDropSeconds\n    numParticipants\n    pk\n    roundHasEnded\n    sk\n    winners\n"
              "    moneyballs   }\n}");
    // An ampersand left as it is would end the tier and start another parameter, so it must go out
    // as %26.
    EXPECT_EQ(BingoRoutes::BetQuery("A&B", 5, true), "bingoTier=A%26B&betAmount=5&goldenBet=true");
    EXPECT_EQ(BingoRoutes::CallBingoBody({{1, 0}, {0, 1}}), R"({ "daubedCards": [[1,0],[0,1]] })");
}

TEST(BingoRules, TournamentTimeLeft) {
    // Whole days are rounded down, so 29 hours read as 1 DAY, but exactly 24 hours still use the
    // clock form. For 5.0525 hours the sum is 18189 seconds, which is 5 hours, 3 minutes and 9
    // seconds.
    for (const auto& [hours, text] :
         {std::pair{48.0, "2 DAYS"}, {29, "1 DAY"}, {24, "24:00:00"}, {5.0525, "05:03:09"}, {0, "N/A"}})
        EXPECT_EQ(BingoResultsController::EndsInString(TimeSpan::FromHours(hours)), text);
}

TEST(BingoRules, ALocalBagGivesEachBallOnce) {
    BingoSet bag;
    std::set<int> drawn;
    while (const auto ball = bag.DrawByType(B_ModelType::TYPE_I))
        drawn.insert(ball->Value());
    EXPECT_THAT(drawn, AllOf(SizeIs(15), Each(AllOf(Ge(16), Le(30)))));
    while (const auto ball = bag.Draw())
        drawn.insert(ball->Value());
    EXPECT_THAT(drawn, SizeIs(75));
}
