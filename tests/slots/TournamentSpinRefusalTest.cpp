/*
 * Plays a free tournament round while the sandbox turns its spins down, and checks what the player
 * reads and what is left to bet with. EnterFreeRound goes from the lobby into a round, Refuse
 * stages a failing reply and then makes the spin that meets it, and Credits reads the round's own
 * balance, which is apart from the wallet's coins. The refusals share one round, so a prompt has
 * to be closed before the next spin.
 */
#include "player/PlayerDataManager.h"
#include "slots/engine/SlotsSession.h"
#include "slots/view/hud/SlotsHUD.h"
#include "tests/lobby/main/LobbyTest.h"
#include "tools/pilot/SlotsPlay.h"
#include "tournaments/TournamentHUD.h"
#include "tournaments/TournamentLobby.h"

namespace {

class TournamentSpinRefusal : public LobbyTest {
protected:
    void EnterFreeRound() {
        Load();
        pilot.Tap("TOURNAMENTS");
        pilot.Until("the cards",
                    [] { return TournamentLobby::Exist() && !TournamentLobby::Exist()->activeTournaments.empty(); });
        pilot.UntilGone("LoadingOverlay");
        pilot.Tap("ENTER NOW");
        // Waiting for the overlay to appear keeps the next wait from passing before the load has
        // begun.
        pilot.Until("LoadingOverlay");
        pilot.UntilGone("LoadingOverlay");
        ASSERT_TRUE(pilot.Sees("TournamentHUD"));
    }

    /// The server turns the next spin down with this code.
    void Refuse(const std::string& errorCode) {
        // The outer status is true and the one inside data is false: the request is answered, but
        // the spin is not granted. The bet values travel outside data, and the HUD's 60,000 comes
        // from them.
        const Json body = {{"status", true},
                           {"validBetValues", {60'000, 120'000}},
                           {"slotCategoryIndex", 3},
                           {"data", {{"status", false}, {"errorCode", errorCode}}}};
        pilot.Stage({{"sandbox", {{"fault", {{"route", "POST slots/"}, {"body", body}}}}}});
        SlotsPlay::Spin(pilot);
        SlotsPlay::Finish(pilot);
    }

    static uint64_t Credits() { return SlotsSession::TournamentPanel()->Credits().value(); }
};

} // namespace

TEST_F(TournamentSpinRefusal, EachRefusalSaysItsOwnWordsAndGivesTheCreditsBack) {
    EnterFreeRound();
    const uint64_t credits = Credits();
    const uint64_t coins = PlayerDataManager::Instance()->Coins();

    Refuse("SLOTS_TOURNAMENT_INVALID_BET_AMOUNT");
    EXPECT_TRUE(pilot.Sees("Invalid bet amount, bet values have been refreshed."));
    EXPECT_EQ(SlotsHUD::Instance()->TotalBet(), 60'000) << "the server's ladder, from its first step";
    EXPECT_EQ(Credits(), credits);
    pilot.Tap("PromptOverlay.okayButton");
    pilot.UntilGone("PromptOverlay");

    // The words for a round differ from those of a machine played for coins.
    Refuse("ANY");
    EXPECT_TRUE(pilot.Sees("Something went wrong with the spin, please try again."));
    EXPECT_FALSE(pilot.Sees("Make sure you have enough coins!"));
    EXPECT_EQ(Credits(), credits);
    pilot.Tap("PromptOverlay.okayButton");
    pilot.UntilGone("PromptOverlay");

    // An ended round says so through its own panel, and never as a failed spin.
    Refuse("SLOTS_TOURNAMENT_ENDED");
    pilot.Until("Tournament Complete");
    EXPECT_FALSE(pilot.Sees("SPIN FAILED"));
    EXPECT_EQ(Credits(), credits);
    EXPECT_EQ(PlayerDataManager::Instance()->Coins(), coins) << "a round stakes its credits, never the coins";
}

TEST_F(TournamentSpinRefusal, AStoredCategoryOutOfRangeBetsFromTheNearestLadder) {
    EnterFreeRound();
    // No ladder answers to 9, so the bets are expected from the one at tournamentCategory. The bet
    // starts on its first step, which is why one raise lands on ladder.at(1).
    Profile::SetBetCategory(9);
    const auto hud = SlotsHUD::Instance();
    hud->RefreshBetValuesAndCurrentBet();
    const auto& ladder = SlotsConstants::SLOTS_BET_VALUES.at(SlotsConstants::tournamentCategory);
    pilot.Tap("Raise bet");
    EXPECT_EQ(hud->TotalBet(), ladder.at(1));

    // Short of the bet but not of the smallest one, so the round goes on.
    SlotsSession::TournamentPanel()->MinusCoins(Credits() - ladder.front());
    pilot.Tap("SPIN");
    pilot.Until("Please try lowering your bet amount to continue spinning!");
    // The turned down spin takes nothing, so exactly the smallest bet is left.
    EXPECT_EQ(Credits(), ladder.front());
}
