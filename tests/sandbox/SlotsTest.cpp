/*
 * Checks the slot game from two sides. The payback test calls the machine's own functions with
 * seeded dice and adds up stakes and wins over many spins. The other tests post requests as a
 * client would, with outcomes staged beforehand, and compare the replies with the balance the
 * backend holds. Refusals arrive inside a reply that itself succeeds, so the tests look for the
 * error code in its data.
 */
#include "sandbox/areas/slots/TournamentRound.h"
#include "tests/support/SandboxTest.h"

using namespace sandbox;
using namespace sandbox::slots;

namespace {

class SandboxSlots : public SandboxTest {
protected:
    SandboxSlots() : SandboxTest(false) {}

    Json Spin(int64_t bet, const std::string& table = "stickywild-sushiroll-0", const Json& body = {}) {
        // The doubled braces survive the formatting as the placeholder {player}, which is left for
        // Post. A bet of 1000 gives
        // slots/{player}/1000/stickywild-sushiroll/stickywild-sushiroll-0.
        return Post(fmt::format("slots/{{player}}/{}/stickywild-sushiroll/{}", bet, table), body);
    }
    Json Load(const std::string& more = {}) { return Get("slots?theme=sushiroll&playerid={player}&category=0" + more); }
};

class SlotPayback : public testing::TestWithParam<const char*> {};

} // namespace

TEST_P(SlotPayback, IsAboutNinetyFivePercentWithAFeatureEveryFewMinutes) {
    constexpr int spins = 60'000;
    constexpr int64_t bet = 1000;
    const Machine& machine = *FindMachine(GetParam());
    // The fixed seed makes each run draw the same spins, so a failure can be repeated and the
    // limits below do not fail by chance.
    Chance dice(1);
    // One seat serves the whole run, so free spins won by one spin are played by those that
    // follow.
    Seat seat;
    int64_t staked = 0, paid = 0, pickGames = 0;
    for (int spin = 0; spin < spins; ++spin) {
        // Must be read before Settle, which works on the seat: a spin is free if free spins were
        // waiting when it began.
        if (seat.freeSpins == 0) staked += bet;
        const SpinResult result = Settle(machine, seat, DrawStop(machine, true, dice), bet, true, dice);
        paid += result.Coins();
        pickGames += result.pickGame.has_value();
    }
    // The payback may lie between 91 and 99 percent of the coins staked, with the wins of free
    // spins included.
    EXPECT_NEAR(100.0 * static_cast<double>(paid) / static_cast<double>(staked), 95, 4);
    EXPECT_GT(pickGames, spins / 100);
    // If each spin were paid for, the stakes would come to 60,000,000. Staying below 57,000,000
    // takes more than 3,000 free spins.
    EXPECT_LT(staked, spins * bet * 95 / 100) << "too few free spins";
}

INSTANTIATE_TEST_SUITE_P(EachReelSet, SlotPayback,
                         testing::Values("Fairy", "PirateQuest", "TreasuresEgypt", "JewelRush", "SushiRoll"));

TEST_F(SandboxSlots, RefusesSpinsInsideASuccessfulReplyAndChargesNothing) {
    Stage(R"({"player": {"coins": 2000}})");
    EXPECT_EQ(Spin(2500)["data"]["errorCode"], "SLOTS_PLAYER_NO_COINS");
    EXPECT_EQ(Spin(50'000, "no-such-tournament")["data"]["errorCode"], "SLOTS_TOURNAMENT_ENDED");
    EXPECT_EQ(Spin(250'000, "stickywild-sushiroll-1")["data"]["errorCode"],
              "SLOTS_SECURITY_CHECK_MACHINE_CATEGORY_LOCKED");
    // A negative bet must be refused before the charge, since taking away -1000 would add coins.
    const Json refusal = Spin(-1000);
    EXPECT_EQ(refusal["status"], true);
    EXPECT_EQ(refusal["data"]["errorCode"], "SLOTS_INVALID_BET_AMOUNT");
    EXPECT_EQ(refusal["validBetValues"][0], 1000);
    EXPECT_EQ(backend.CurrentPlayer().coins, 2000);
}

TEST_F(SandboxSlots, ChargesDiamondsOnceForAnUnlock) {
    Stage(R"({"player": {"diamonds": 60, "coins": 250000}, "spin": "lose"})");
    Post("slots/unlock/{player}/sushiroll/1");
    const Json again = Post("slots/unlock/{player}/sushiroll/1");
    // The unlock costs 50 diamonds: 60 leaves 10, and the repeated request takes nothing more.
    EXPECT_EQ(again["cur4"], 10);
    EXPECT_EQ(again["playerUnlockedSlotMachines"][0], Json::parse(R"({"category": [1, 1, 0], "chapter": 8})"));
    EXPECT_EQ(Post("slots/unlock/{player}/sushiroll/2")["status"], false);
    EXPECT_EQ(Spin(250'000, "stickywild-sushiroll-1")["data"]["status"], true);
}

TEST_F(SandboxSlots, PaysAFullPiggyBankOnce) {
    // At 98 percent the claim is still refused. One lost spin fills the bank, and a second spin
    // after the claim must not fill it again.
    Stage(R"({"piggyBank": {"percent": 98}, "spin": ["lose", "lose"]})");
    EXPECT_EQ(Post("rewards/{player}/PIGGYBANK")["status"], false);
    const Json spin = Spin(1000)["data"];
    EXPECT_EQ(spin["piggyBankData"]["canOpen"], true);

    const Json claim = Post("rewards/{player}/PIGGYBANK");
    EXPECT_EQ(Post("rewards/{player}/PIGGYBANK")["status"], false);
    // The balance is the one after the spin plus a single prize, so the refused second claim paid
    // nothing.
    EXPECT_EQ(backend.CurrentPlayer().coins, spin["coins"].get<int64_t>() + claim["data"]["totalPrize"].get<int64_t>());
    Spin(1000);
    EXPECT_EQ(Post("rewards/{player}/PIGGYBANK")["status"], false);
}

TEST_F(SandboxSlots, ATournamentPlaysWithItsOwnCreditsUntilItEnds) {
    Stage(R"({"player": {"level": 90}, "spin": "lines"})");
    backend.Edit([&](World& world) {
        // The round is put straight into the player's state under the id that the spins then name
        // as their table.
        world.CurrentPlayer().State<TournamentRounds>().byId["cup"] = {
            .theme = "SushiRoll", .endEpoch = now.AddMinutes(5).ToUnixMilliseconds(), .credits = 60'000};
    });
    const int64_t coins = backend.CurrentPlayer().coins;
    EXPECT_EQ(Load("&tidvr=cup")["tournamentData"]["balanceCur3"], 60'000);
    EXPECT_EQ(Spin(75'000, "cup")["data"]["errorCode"], "SLOTS_TOURNAMENT_PLAYER_NO_COINS");

    const Json spin = Spin(50'000, "cup")["data"];
    EXPECT_GT(spin["score"], 0);
    // The stake comes out of the credits: 60,000 less 50,000 leaves 10,000, plus whatever the spin
    // won. The reply calls this coins, while the player's real coins stay as they were.
    EXPECT_EQ(spin["coins"], 10'000 + spin["winAmount"].get<int64_t>());
    EXPECT_EQ(backend.CurrentPlayer().coins, coins);

    // The clock now stands exactly at the end time, which already counts as ended.
    now = now.AddMinutes(5);
    EXPECT_EQ(Spin(50'000, "cup")["data"]["errorCode"], "SLOTS_TOURNAMENT_ENDED");
}

TEST_F(SandboxSlots, GrantedFreeSpinsAreAnnouncedAndCostNothing) {
    Stage(R"({"grant": {"cur10": [{"type": "FREE_SPIN", "spins": 2, "theme": 8}]}, "spin": "lose"})");
    const int64_t coins = backend.CurrentPlayer().coins;
    EXPECT_EQ(Load()["data"]["playerFreeSpinData"], Json::parse(R"({"count": 2, "betAmount": 1000, "category": 0})"));
    // The bet asked for is far above the 1000 of the grant, yet the spin uses up one of the two
    // free spins and charges nothing.
    const Json spin = Spin(200'000)["data"];
    EXPECT_EQ(spin["freeSpins"], 1);
    EXPECT_EQ(spin["coins"], coins);
}
