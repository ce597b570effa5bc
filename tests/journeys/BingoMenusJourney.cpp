/*
 * Checks what the bingo menus show and sell under unusual settings and data: cash switched off,
 * some tiers locked, bet ladders that cannot be read, and links to the history, winners and info
 * pages. The lobby tests stage the player first, then open the lobby and join its first tile to
 * reach the menu. The links are tried after a won round.
 */
#include "bingo/lobby/BingoMenuOverlay.h"
#include "tests/support/BingoLobbyTest.h"
#include "tests/support/BingoRoundTest.h"

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

namespace {

class BingoMenusJourney : public BingoLobbyTest {
protected:
    // Looks for a dollar sign in any text on screen; the argument names the screen in the failure
    // message.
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
    // The menu opens on the high limit. Next goes from there to the standard tier and Previous
    // goes from the standard back to the high limit, so both arrows wrap within these two.
    EXPECT_EQ(selected(), 1);
    pilot.Tap("Next tier");
    EXPECT_EQ(selected(), 0);
    pilot.Tap("Previous tier");
    EXPECT_EQ(selected(), 1);
    pilot.Tap("Previous tier");
    EXPECT_EQ(selected(), 0);
    // This last step returns to the high limit, and the request below shows that the tier on
    // display is the one that is sent.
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

    // Each link is followed with the page of the one before still open, so a link must also work
    // from inside the pages.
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

// No bet that the ladder does not offer whole is sold, nor cards whose price passes what a price holds.
TEST_F(BingoMenusJourney, ALadderThatCannotBeReadWholeSellsNothing) {
    StageBackend(R"({"player": {"level": 30, "coins": 100000000}})");
    OpenLobby();
    // A reference into the tile's data. The helper below rewrites two ladders in it, closes any
    // menu still up and joins again, so that the menu opens on the new bets.
    auto& tiers = Tile(0)->data->betAmounts;
    ASSERT_EQ(tiers.size(), 3);
    const auto choose = [&](const char* standard, const char* highLimit) {
        tiers[0].betAmount = FromJsonText<std::vector<Amount<int64_t>>>(standard);
        tiers[1].betAmount = FromJsonText<std::vector<Amount<int64_t>>>(highLimit);
        if (BingoMenuOverlay::IsShown()) {
            pilot.Back();
            pilot.UntilGone("BingoMenuOverlay");
        }
        Tile(0)->OnJoin();
        pilot.Until("BingoMenuOverlay");
        pilot.Wait(1);
    };
    const auto bet = [] { return Label(BingoMenuOverlay::Exist().Get(), "tierBetText").Text(); };

    // One unreadable bet closes the whole standard tier, good bets included, while the high limit
    // still sells from 1M.
    choose(R"([50000, "lots", 200000])", "[1000000, 2000000]");
    EXPECT_FALSE(pilot.TryTap("STANDARD"));
    pilot.Tap("Next tier");
    EXPECT_EQ(bet(), "1M");

    // A negative bet and a null spoil their ladders just as text does. With both tiers gone there
    // is no bet to show and no card to buy.
    choose(R"([50000, -4321])", "[1000000, null]");
    EXPECT_EQ(bet(), "");
    for (const char* cards : {"1 CARD", "2 CARDS", "3 CARDS", "4 CARDS"})
        EXPECT_FALSE(pilot.TryTap(cards)) << cards;

    // Three cards would wrap round to 2 coins.
    choose("[6148914691236517206]", R"(["lots"])");
    // Two cards come to 12297829382473034412, already more than an int64_t holds, so they are
    // refused like three and four.
    for (const char* cards : {"2 CARDS", "3 CARDS", "4 CARDS"})
        EXPECT_FALSE(pilot.TryTap(cards)) << cards;
    // The price of one card does fit, so it is offered, but it is far beyond the player's coins
    // and leads to the shop with nothing sent.
    pilot.Tap("1 CARD");
    pilot.Until("ShopOverlay");
    EXPECT_TRUE(pilot.Backend().Sent("bingo/details").empty());
    EXPECT_EQ(PlayerDataManager::Instance()->Coins(), 100000000u);
}
