/*
 * Drives the cash prize prompt inside the sandboxed app and compares what the callback reports,
 * what the app's balances show and what the sandbox has recorded. Most tests follow one path: Win
 * puts a prize in the sandbox, Offer opens the prompt for it, Choose picks an option, and the
 * callback fills results. Offer empties results first, so an assertion on them covers the latest
 * opening. A jackpot spin opens the prompt by itself and needs neither Win nor Offer. RealWebView
 * reuses these steps against a separate sandbox process, with a real page in a shown window.
 */
#include "bingo/BingoDataManager.h"
#include "core/Files.h"
#include "engine/world/Scenes.h"
#include "engine/world/Time.h"
#include "platform/Service.h"
#include "prizes/cash/ClaimCashPromptOverlay.h"
#include "sandbox/areas/prizes/CashPrizes.h"
#include "tests/support/SandboxProcess.h"
#include "tests/support/SlotMachineTest.h"
#include "tools/pilot/Hands.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using enum CashClaim::ResultState;

const Cur10DataModel offeredPass{.type = "VIP", .metal = "BRONZE", .days = 10};

struct CashClaims : SlotMachineTest {
    using SlotMachineTest::SlotMachineTest;

    /// Ten dollars, which the sandbox holds under that id.
    void Win(const std::string& prizeId) {
        pilot.Stage({{"sandbox", {{"cashPrize", {{"prizeId", prizeId}, {"cur1", 10}}}}}});
    }
    // The amounts given here are the ones the assertions count on: 2,000,000 coins and 20 golden
    // tickets. Nothing checks that the sandbox holds the prize, so a test can also offer one that
    // is already converted.
    void Offer(const std::string& prizeId, std::optional<Cur10DataModel> pass = offeredPass) {
        results.clear();
        ClaimCashPromptOverlay::Instance()->Open(10, 2'000'000, pass, 20, prizeId, report);
    }
    // Both taps go to the same group, so "GT" taps ClaimCashPromptOverlay.confirmGTGrp twice, and
    // the tests expect a single result from the pair.
    void Choose(const std::string& option) {
        pilot.Tap("ClaimCashPromptOverlay.confirm" + option + "Grp");
        pilot.Tap("ClaimCashPromptOverlay.confirm" + option + "Grp");
    }
    // The condition makes the tap itself, so the wait ends with the caption tapped, not just seen
    // and perhaps gone again.
    void TapWhenShown(const std::string& caption) {
        pilot.Until(caption, [&] { return pilot.TryTap(caption); }, 20);
    }
    // Reads the end of the sandbox's list, so a prize must have been won before: back() on an
    // empty list is undefined.
    std::string LastStatus() { return pilot.Backend().StateOf<sandbox::CashPrizes>().prizes.back().recordStatus; }

    // One entry for each call of the callback, in order. A prompt that reports twice therefore
    // fails an ElementsAre with one state.
    std::vector<CashClaim::ResultState> results;
    const CashClaim::Callback report = [this](CashClaim::ResultState state, const PrizeDataModel&) {
        results.push_back(state);
    };
};

TEST_F(CashClaims, AJackpotIsRevealedThenClaimedOrConvertedAndTheSpinningResumes) {
    Enter(Theme::Fairy);
    Time::SetScale(4);
    const auto hitJackpot = [&] {
        SlotsPlay::Spin(pilot, {{"kind", "jackpot"}, {"jackpot", "CASH"}});
        pilot.Until("CashPrizeRevealOverlay");
        pilot.Until("ClaimCashPromptOverlay");
        EXPECT_TRUE(Machine()->IsInBonusOverlay());
    };
    const auto untilSpinEnds = [&] { pilot.Until("the spin's end", [] { return !Machine()->IsSpinning(); }); };

    hitJackpot();
    Choose("Coins");
    TapWhenShown("CLAIM");
    untilSpinEnds();
    // The spin has its own bet and win, so the test compares the app's wallet with the backend's
    // instead of expecting a fixed sum.
    EXPECT_EQ(Coins(), BackendCoins());
    EXPECT_EQ(LastStatus(), "CASH_CONVERTED");

    pilot.Wait(1);
    // The rating prompt may or may not come after the first win. It is closed if it did, so that
    // it does not lie over the next spin.
    if (pilot.Sees("RateOverlay")) pilot.Tap("RateOverlay.closeButton");
    hitJackpot();
    Choose("Cash");
    pilot.Until("no money moves");
    pilot.Tap("Submit claim");
    pilot.Until("Your cash win is now pending.");
    pilot.Tap("OK");
    untilSpinEnds();
    EXPECT_EQ(LastStatus(), "CASH_CLAIM_REQUESTED");
    EXPECT_EQ(Spins().size(), 2);
}

TEST_F(CashClaims, EachConversionPaysOnceAndSurvivesARestart) {
    pilot.Stage(R"({"marketing": {"settings": {"CashClaimDisplayVIP": true}}})");
    const uint64_t coins = Coins();
    const int64_t tickets = pilot.Backend().CurrentPlayer().tickets;
    // The option's name also serves as the prize id, so each round converts a prize of its own,
    // and "Coins" can be offered again below as one already spent.
    for (const auto& [option, state] : {std::pair("Coins", CoinClaimed), {"GT", GTClaimed}, {"VIP", VIPClaimed}}) {
        Win(option);
        Offer(option);
        // The first reply is lost after the prize was converted, so the gateway asks again.
        Stage(R"({"fault": {"route": "cashwins", "drop": true, "applied": true}})");
        Choose(option);
        // Each poll taps away whatever the conversion brought up, since a briefcase or a reward
        // screen can stand between the choice and the result.
        pilot.Until("the answer", [&] {
            for (const char* button : {"m_skipButton", "m_nextButton", "collectButton"})
                if (pilot.Sees("GachaOverlay")) pilot.TryTap(std::string("GachaOverlay.") + button);
            // A result that is already in does not end the wait while the briefcase is up, or the
            // next round would open its prompt beneath it.
            if (pilot.Sees("GachaOverlay")) return false;
            if (const auto controls = pilot.Controls(); !pilot.Sees("ClaimCashPromptOverlay") && results.empty())
                pilot.TryTap(Text::Split(controls.empty() ? "" : controls.back(), " ").front());
            return !results.empty();
        });
        EXPECT_THAT(results, ElementsAre(state));
        pilot.Wait(0.6);
        // The repeated request must not pay again: the wallet is up by 2,000,000 after the Coins
        // round and by the same 2,000,000 after the GT round, which pays tickets.
        if (state != VIPClaimed) {
            EXPECT_EQ(Coins(), coins + 2'000'000);
        }
    }
    // The membership's briefcase has added coins of its own.
    const uint64_t converted = Coins();
    EXPECT_EQ(converted, pilot.Backend().CurrentPlayer().coins);
    EXPECT_EQ(BingoDataManager::Instance()->NumberOfPrizeRoundCards(), tickets + 20);

    // This prize became coins in the first round, so asking for tickets now must fail and leave
    // both balances as they were.
    Offer("Coins");
    Choose("GT");
    pilot.Until("Sorry, there was an error claiming this cash prize");
    pilot.Tap("OK");
    EXPECT_THAT(results, ElementsAre(Error));

    Scenes::Load("Casino");
    // The overlay has to be seen before its absence means anything: UntilGone alone could pass
    // before loading had begun.
    pilot.Until("LoadingOverlay");
    pilot.UntilGone("LoadingOverlay");
    EXPECT_EQ(Coins(), converted);
    EXPECT_EQ(BingoDataManager::Instance()->NumberOfPrizeRoundCards(), tickets + 20);
    EXPECT_TRUE(PlayerDataManager::Instance()->IsVIPOfMetalOrHigher(VIPType::BRONZE));
}

TEST_F(CashClaims, LeavingTheFormReturnsToTheChoiceOrEndsAReclaim) {
    pilot.Stage(R"({"marketing": {"settings": {"CashClaimDisplayClose": true}}})");
    // The id holds characters that are reserved in a URL, so the address checked at the end must
    // carry it as a%2Fb%26c.
    Win("a/b&c");
    Offer("a/b&c");
    // Either way out of the form leads back to the open prompt without a report. The second round
    // proves that the prompt still takes a choice.
    for (const char* wayOut : {"Cancel", "SimulatedSheet.closeButton"}) {
        Choose("Cash");
        pilot.Until("Claim your $10");
        pilot.Tap(wayOut);
        EXPECT_FALSE(pilot.Sees("CONFIRM"));
    }
    EXPECT_THAT(results, testing::IsEmpty());
    pilot.Tap("ClaimCashPromptOverlay.closeButton");
    // The button may be gone after the first tap, hence TryTap. If it is still there, the second
    // tap must not add another Cancelled.
    pilot.TryTap("ClaimCashPromptOverlay.closeButton");
    EXPECT_THAT(results, ElementsAre(Cancelled));

    for (const char* wayOut : {"Cancel", "SimulatedSheet.closeButton"}) {
        results.clear();
        // A reclaim opens at the form with no choice before it, so leaving the form ends the
        // prompt and reports Cancelled. Offer is not used here, which is why the loop clears
        // results itself.
        ClaimCashPromptOverlay::Instance()->OpenForReclaim(10, 7, {}, 0, "a/b&c", report);
        pilot.Until("Submit again");
        pilot.Tap(wayOut);
        pilot.UntilGone("ClaimCashPromptOverlay");
        EXPECT_THAT(results, ElementsAre(Cancelled));
    }
    EXPECT_THAT(pilot.Events(), testing::Contains(HasSubstr("/claim/?prizeid=a%2Fb%26c&cur1=10&cur3=7&reclaim=true")));
    EXPECT_EQ(LastStatus(), "CASH_UNCLAIMED");
}

TEST_F(CashClaims, OnlyTheFormIsHeardAndWhatCannotBeDoneIsAnError) {
    Win("prize");
    Offer("prize", std::nullopt);
    Choose("Cash");
    pilot.Until("Submit claim");
    // The first message has the right text but comes from another address; the next one names
    // another host than action. If either counted as a completed claim, the form would not be left
    // for the VIP tap, and Error would not be the only result.
    pilot.Stage(R"({"webView": {"message": "form://action?status=complete", "from": "https://localhost:1/claim/"}})");
    pilot.Stage(R"({"webView": {"message": "form://other?status=complete"}})");
    pilot.Tap("Take VIP time");
    pilot.Until("There was an error claiming your VIP");
    pilot.Tap("OK");
    EXPECT_THAT(results, ElementsAre(Error));
    // With no pass on offer the app refuses by itself, before any conversion is requested.
    EXPECT_THAT(pilot.Backend().Sent("cashwins"), testing::IsEmpty());

    Offer("");
    Choose("Coins");
    pilot.Until("There was an error claiming your coins");
    pilot.Tap("OK");
    EXPECT_THAT(results, ElementsAre(Error));

    // The reply claims success but carries no converted data, so the app has nothing to pay out
    // and must report an error.
    Stage(R"({"fault": {"route": "cashwins", "status": 200, "body": {"status": true}}})");
    Offer("prize");
    Choose("Coins");
    TapWhenShown("OK");
    EXPECT_THAT(results, ElementsAre(Error));
}

// A count of golden tickets that no cash win converts to is pending, where one item for each would hang the game; the
// bingo lists bring what the backend granted.
TEST_F(CashClaims, GoldenTicketsPastWhatAClaimMakesArePending) {
    const int tickets = BingoDataManager::Instance()->NumberOfPrizeRoundCards();
    Win("prize");
    Offer("prize");
    // The sandbox still converts the prize as usual; only the ticket count in its reply is
    // replaced.
    Stage(R"({"fault": {"route": "cashwins", "set": {"/convertedData/cur7": 2000000000}, "applied": true}})");
    Choose("GT");
    pilot.Until("you'll receive your golden tickets at a later time");
    EXPECT_FALSE(pilot.Sees("RewardOverlay"));
    pilot.Tap("OK");
    EXPECT_THAT(results, ElementsAre(GTClaimed));
    EXPECT_EQ(BingoDataManager::Instance()->NumberOfPrizeRoundCards(), tickets);
    EXPECT_THAT(pilot.Events(), testing::Not(testing::Contains(HasSubstr("2000000000"))));
}

TEST_F(CashClaims, ClosingDuringAConversionReportsOnceAndStillPays) {
    const uint64_t coins = Coins();
    Win("prize");
    Offer("prize");
    Choose("Cash");
    // The delay keeps the conversion under way while the calls below ask twice for tickets and
    // then close the prompt.
    Stage(R"({"fault": {"route": "cashwins", "delay": 1}})");
    TapWhenShown("Take 2,000,000 coins");
    ClaimCashPromptOverlay::Exist()->OnClaimGoldenTickets();
    ClaimCashPromptOverlay::Exist()->OnClaimGoldenTickets();
    ClaimCashPromptOverlay::Exist()->Close();
    TapWhenShown("CLAIM");
    // Coins taken from within the cash form are reported as CashToCoin, not as the CoinClaimed of
    // a direct choice.
    EXPECT_THAT(results, ElementsAre(CashToCoin));
    EXPECT_EQ(Coins(), coins + 2'000'000);
    EXPECT_EQ(pilot.Backend().Sent("cashwins").size(), 1);
}

struct WithFormServer {
    // A page takes no input until it is drawn, so the window is shown, though on no display.
    WithFormServer() {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        setenv("QT_QUICK_BACKEND", "software", 1);
        setenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu", 1);
    }

    SandboxProcess server;
};

// The order of the bases matters: WithFormServer comes first, so the Qt variables are set and the
// server's configuration exists before CashClaims starts the app, and the server outlives it.
struct RealWebView : WithFormServer, CashClaims {
    RealWebView() : CashClaims({.width = 640, .height = 360, .configuration = server.Configuration(), .shown = true}) {
        Time::SetScale(20);
    }
};

TEST_F(RealWebView, TrustsOnlyTheConfiguredCertificateAndSubmitsTheClaim) {
    const SandboxProcess stranger;
    const std::optional<std::string> configuration = Files::Read(stranger.Configuration());
    if (!configuration) FAIL() << "The other sandbox wrote no configuration.";
    const Json hosts = ParseJson(*configuration)["backend"];
    const Node page = Service<WebView>().Open({}, hosts["webUIEndpoint"], {});
    pilot.Until("This page could not be loaded");
    // The failed page is removed so that it does not cover the prompt opened next.
    page.Destroy();

    Win("prize");
    Offer("prize");
    Choose("Cash");
    pilot.Until("the page", [&] { return std::ranges::count(pilot.Texts(), "Your cash prize") > 0; });
    // The page's button stands at its centre.
    pilot.Until("the claim", [&] {
        // The press is repeated because a drawn page may not take input yet. The check comes first
        // in each round, so no press follows once the claim is pending. In a window 640 wide, x =
        // 320 is the middle.
        pilot.Wait(0.3);
        if (pilot.Sees("Your cash win is now pending.")) return true;
        Hands::Press({320, 200});
        Hands::Release({320, 200});
        return false;
    });
    pilot.Tap("OK");
    EXPECT_THAT(results, ElementsAre(CashClaimed));
}

} // namespace
