/*
 * The journey of a player who has no ticket: the join is refused, a ticket is bought in the shop,
 * and the same tile then takes it for a round that ends in a bingo. The count held by the app and
 * the one in the backend are both checked after the purchase and after joining.
 */
#include "tests/support/BingoLobbyTest.h"
#include "tests/support/BingoRoundTest.h"

namespace {

class BingoTicketsJourney : public BingoLobbyTest {
protected:
    static Weak<BingoItem> Showtime() { return Tile(3); }
    static std::string JoinText() { return TextOf(3, "joinButton"); }
    static Weak<BingoDataManager> Bingo() { return BingoDataManager::Instance(); }
};

} // namespace

TEST_F(BingoTicketsJourney, ShowtimeRefusesWithoutATicketSellsOneAndPlays) {
    StageBackend(R"({"player": {"level": 900, "tickets": 0, "diamonds": 1500}})");
    OpenLobby();
    // Otherwise squares could be marked without the Daub call below.
    PlayerDataManager::Instance()->EnableAutoDaub(false);
    EXPECT_EQ(JoinText().find("REQUIRES"), 0u);

    Showtime()->OnJoin();
    pilot.Until("Showtime Bingo");
    pilot.Tap("OPEN SHOP");
    pilot.Until("ShopOverlay");
    pilot.Tap("ShopOverlay.goldenTicketButton");
    pilot.Until("YOUR REWARD:");
    pilot.Tap("RewardOverlay.claimBtn");
    pilot.UntilGone("RewardOverlay");
    EXPECT_EQ(Bingo()->NumberOfPrizeRoundCards(), 1);
    EXPECT_EQ(pilot.Backend().CurrentPlayer().tickets, 1);
    pilot.Back();
    pilot.UntilGone("ShopOverlay");
    EXPECT_EQ(JoinText().find("PLAY 1"), 0u);

    // With no rivals calling, no other win can come before the player's.
    pilot.Stage(R"({"sandbox": {"bingo": {"luckyCards": 1, "ballSeconds": 1, "rivalCalls": [], "hotSquares": []}}})");
    Showtime()->OnJoin();
    pilot.Wait(1);
    pilot.Tap("1 CARD");
    pilot.Until("NEXT ROUND STARTS IN:");
    EXPECT_EQ(pilot.Backend().CurrentPlayer().tickets, 0);
    EXPECT_EQ(Bingo()->NumberOfPrizeRoundCards(), 0);
    BingoPlay::UntilBall(pilot, 4);
    BingoPlay::Daub(pilot, 0);
    pilot.Tap("BINGO!");
    pilot.Until("the bingo", [] { return BingoHUD::Exist()->controller->m_card[0]->isBingo(); });
}
