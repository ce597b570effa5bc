/*
 * Runs the app as a process of its own, several times over one data folder, to show that converted
 * cash prizes and their balances are still there after it ends. Between runs, Read opens the
 * sandbox's database directly and returns a Ledger, so the stored state is compared with what the
 * next run prints. A further test stays in this process and covers a jackpot whose conversion
 * reply leaves out the new balance.
 */
#include "core/Format.h"
#include "core/Text.h"
#include "engine/world/Time.h"
#include "sandbox/Sandbox.h"
#include "sandbox/areas/prizes/CashPrizes.h"
#include "tests/support/PilotProcess.h"
#include "tests/support/SlotMachineTest.h"

#include <gmock/gmock.h>

namespace {

using testing::HasSubstr;
using testing::Not;

/// Three prizes in the inbox, taken as coins, golden tickets and VIP time, the last with its briefcase.
constexpr const char* convertAll = R"(
stage {"sandbox": {"cashPrize": {"prizeId": "coins", "cur1": 10}}}
stage {"sandbox": {"cashPrize": {"prizeId": "tickets", "cur1": 11}}}
stage {"sandbox": {"cashPrize": {"prizeId": "vip", "cur1": 12}}}
stage {"marketing": {"settings": {"CashClaimDisplayVIP": true}}}
until MainLobbyOverlay
gone LoadingOverlay
tap TopBarHUD.giftsButton
until BatchReceiveGifts
tap InboxItem[0].m_button
tap ClaimCashPromptOverlay.confirmCoinsGrp
tap ClaimCashPromptOverlay.confirmCoinsGrp
until YOUR REWARD:
tap RewardOverlay.claimBtn
gone RewardOverlay
tap InboxItem[1].m_button
tap ClaimCashPromptOverlay.confirmGTGrp
tap ClaimCashPromptOverlay.confirmGTGrp
until YOUR REWARD:
tap RewardOverlay.claimBtn
gone RewardOverlay
tap InboxItem[2].m_button
tap ClaimCashPromptOverlay.confirmVIPGrp
tap ClaimCashPromptOverlay.confirmVIPGrp
until Let's open your included briefcase!
tap OK
until SKIP
tap SKIP
until COLLECT
tap COLLECT
gone GachaOverlay
wait 2
)";

// The last three commands print what the test searches: the texts on screen, the controls, and the
// requests this run has sent.
constexpr const char* openInbox = R"(
until MainLobbyOverlay
gone LoadingOverlay
tap TopBarHUD.giftsButton
until BatchReceiveGifts
wait 1
texts
controls
requests
)";

// A snapshot of the balances and of each prize's id and status, so that two of them can be
// compared before and after a run.
struct Ledger {
    int64_t coins = 0;
    int64_t tickets = 0;
    int64_t vipEnds = 0;
    std::vector<std::string> states;
};

/// What the sandbox of that data folder holds, once its app has ended.
Ledger Read(const PilotProcess& app) {
    // The database is opened by a second Sandbox, which is why the app must have ended. The fixed
    // clock keeps the reading independent of the real time.
    sandbox::Sandbox backend(
        {.clock = [] { return DateTime(2027, 3, 1, 12); }, .databaseFile = app.DataDirectory() / "sandbox/sandbox.db"});
    const sandbox::Player player = backend.CurrentPlayer();
    Ledger ledger{.coins = player.coins, .tickets = player.tickets, .vipEnds = player.vip.endEpoch};
    for (const sandbox::CashPrize& prize : backend.StateOf<sandbox::CashPrizes>().prizes)
        ledger.states.push_back(prize.prizeId + " " + prize.recordStatus);
    return ledger;
}

TEST(CashConversionRestart, EachPrizeConvertsOnceAndItsBalancesOutliveTheApp) {
    const PilotProcess app("--player veteran");
    // A first run that only reaches the lobby lets the sandbox store its player, which gives the
    // coins to count from.
    const int64_t coinsBefore = [&] {
        app.Run("until MainLobbyOverlay\n");
        return Read(app).coins;
    }();
    app.Run(convertAll);
    const Ledger converted = Read(app);
    EXPECT_THAT(converted.states,
                testing::ElementsAre("coins CASH_CONVERTED", "tickets CASH_CONVERTED", "vip CASH_CONVERTED"));
    // The membership's briefcase adds coins of its own.
    EXPECT_GE(converted.coins, coinsBefore + 2'000'000);
    EXPECT_GT(converted.vipEnds, 0);

    const std::string inbox = app.Run(openInbox);
    EXPECT_THAT(inbox, HasSubstr("\n" + Grouped(converted.coins) + "\n"));
    EXPECT_THAT(inbox, HasSubstr(fmt::format("\n{}/100\n", converted.tickets)));
    EXPECT_THAT(inbox, HasSubstr("\n12 DAYS\n"));
    for (const char* prize : {"$10", "$11", "$12"})
        EXPECT_THAT(inbox, HasSubstr(fmt::format("You won a {} CASH prize!", prize)));
    // Splitting at three separators leaves four parts, so 4 means that exactly three prizes are
    // marked as claimed.
    EXPECT_EQ(Text::Split(inbox, "\nCLAIMED\n").size(), 4);
    EXPECT_THAT(inbox, Not(HasSubstr("InboxItem.m_button")));
    // The printed requests hold no conversion, so this run shows stored results and does not
    // convert anything again.
    EXPECT_THAT(inbox, Not(HasSubstr("cashwins")));

    const Ledger restarted = Read(app);
    EXPECT_EQ(std::tuple(restarted.coins, restarted.tickets, restarted.vipEnds),
              std::tuple(converted.coins, converted.tickets, converted.vipEnds));
    EXPECT_EQ(restarted.states, converted.states);
}

using ThinConversionReply = SlotMachineTest;

TEST_F(ThinConversionReply, CoinsWithoutTheNewBalanceAreStillAddedToTheSpinsWallet) {
    Enter(Theme::Fairy);
    Time::SetScale(4);
    // The sandbox's own answer is replaced by one with the converted amounts but no wallet total,
    // so the app has to add the 2,000,000 coins itself.
    Stage(R"({"fault": {"route": "cashwins", "status": 200,
                        "body": {"status": true, "convertedData": {"cur1": 10, "cur3": 2000000}}}})");
    SlotsPlay::Spin(pilot, {{"kind", "jackpot"}, {"jackpot", "CASH"}});
    pilot.Until("ClaimCashPromptOverlay");
    pilot.Tap("ClaimCashPromptOverlay.confirmCoinsGrp");
    pilot.Tap("ClaimCashPromptOverlay.confirmCoinsGrp");
    pilot.Until("CLAIM", [&] { return pilot.TryTap("CLAIM"); }, 20);
    pilot.Until("the spin's end", [] { return !Machine()->IsSpinning(); });
    // The sandbox was not asked, so only the reply's coins are on top of its wallet.
    EXPECT_EQ(Coins(), BackendCoins() + 2'000'000);
}

} // namespace
