#include "bingo/lobby/BingoMenuOverlay.h"
#include "tests/support/BingoLobbyTest.h"
#include "tests/support/BingoRoundTest.h"

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

namespace {

class BingoMenusJourney : public BingoLobbyTest {
protected:
    void ExpectNoCash(const char* where) { EXPECT_THAT(pilot.Texts(), Not(Contains(HasSubstr("$")))) << where; }
};

/// Wins a round before following the links.
class BingoWonJourney : public BingoRoundTest {};

} // namespace

TEST_F(BingoMenusJourney, WithCashOffNoBingoScreenShowsCash) {
    Set(R"({"ShouldDisplayCash": false})");
    StageBackend(R"({"player": {"tickets": 2}})");
    OpenLobby();
    ExpectNoCash("the lobby");
    Tile(0)->OnJoin();
    pilot.Until("BingoMenuOverlay");
    pilot.Wait(1);
    ExpectNoCash("the card selection");
    pilot.Tap("STANDARD");
    pilot.Tap("1 CARD");
    pilot.Tap("Yes");
    pilot.Until("NEXT ROUND STARTS IN:");
    pilot.Wait(1);
    ExpectNoCash("the round's countdown");
    BingoPlay::UntilBall(pilot, 1);
    pilot.Wait(2);
    ExpectNoCash("the round");
}

TEST_F(BingoMenusJourney, TheTierArrowsCycleThroughTheUnlockedTiersOnly) {
    StageBackend(R"({"player": {"level": 30, "coins": 100000000}})");
    OpenLobby();
    Tile(0)->OnJoin();
    pilot.Until("BingoMenuOverlay");
    pilot.Wait(1);
    const auto menu = BingoMenuOverlay::Exist();
    // The standard tier bets thousands, the high limit millions.
    const auto selected = [&] { return Label(menu.Get(), "tierBetText").Text().ends_with('K') ? 0 : 1; };
    EXPECT_EQ(selected(), 1);
    pilot.Tap("Next tier");
    EXPECT_EQ(selected(), 0);
    pilot.Tap("Previous tier");
    EXPECT_EQ(selected(), 1);
    pilot.Tap("Previous tier");
    EXPECT_EQ(selected(), 0);
    pilot.Tap("Previous tier");
    pilot.Tap("2 CARDS");
    pilot.Tap("Yes");
    pilot.Until("the join", [&] { return !pilot.Backend().Sent("bingoTier=HIGH_LIMIT").empty(); });
}

TEST_F(BingoWonJourney, TheHistoryWinnersAndInfoLinksShowBingo) {
    BingoPlay::Join(pilot, 1, R"({"luckyCards": 1, "ballSeconds": 1, "rivalCalls": [], "hotSquares": []})");
    BingoPlay::UntilBall(pilot, 4);
    BingoPlay::Daub(pilot, 0);
    pilot.Tap("BINGO!");
    pilot.Until("the bingo", [] { return Round()->AnyCardHasBingo(); });
    Stage(R"({"endBingo": true})");
    pilot.Until("Next Round Starting Soon");
    pilot.Until("BingoMenuOverlay");
    pilot.Back();
    pilot.UntilGone("BingoHUD");

    pilot.Link("brivanacasino://?action=openbingohistory");
    pilot.Until("SweepstakesLobby");
    pilot.Until("LIVE BINGO");
    EXPECT_EQ(Profile::GetGameMode(), GameMode::SweepstakesHistory);
    pilot.Link("brivanacasino://?action=openbingowinners");
    pilot.Until("SHOWTIME BINGO");
    EXPECT_EQ(Profile::GetGameMode(), GameMode::SweepstakesWinners);
    pilot.Link("brivanacasino://?action=openbingoinfo");
    pilot.Until("HowToWinOverlay");
    EXPECT_TRUE(pilot.Sees("Bingo"));
}
