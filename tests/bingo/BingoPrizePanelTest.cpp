#include "bingo/lobby/BingoMenuOverlay.h"
#include "bingo/results/BingoResultsController.h"
#include "bingo/round/panels/BingoPrizeController.h"
#include "prizes/display/PrizingDisplay.h"
#include "tests/support/BingoRoundTest.h"

TEST_F(BingoRoundTest, AMoneyballTurnsThePrizePanelAndTheNextRoundTurnsItBack) {
    const auto panel = [] { return Image(Round()->m_prizeController.Get(), "prizePanelBG").GetSprite().Name(); };
    BingoPlay::Join(pilot, 1, R"({"luckyCards": 1, "ballSeconds": 3, "rivalCalls": [], "moneyball": {"cur4": 50}})");
    BingoPlay::UntilBall(pilot, 1);
    EXPECT_EQ(panel(), "bingoround/prize_plain");
    BingoPlay::UntilBall(pilot, 2);
    pilot.Wait(1);
    EXPECT_EQ(panel(), "bingoround/prize_moneyball");

    Stage(R"({"endBingo": true})");
    pilot.Until("BingoMenuOverlay");
    pilot.Wait(1);
    pilot.Tap("STANDARD");
    pilot.Tap("1 CARD");
    pilot.Tap("Yes");
    BingoPlay::UntilBall(pilot, 1);
    EXPECT_EQ(panel(), "bingoround/prize_plain");
}

// The tournament pays points to four places and the round has eight: once four rivals have called, the fifth bingo
// still wins the last row's points, as the backend pays them.
TEST_F(BingoRoundTest, PastThePointsTableTheNextPrizeKeepsItsLastPoints) {
    BingoPlay::Join(pilot, 1, R"({"ballSeconds": 2, "rivalCalls": [3, 3, 3, 3]})", true);
    BingoPlay::UntilBall(pilot, 4);
    pilot.Wait(1);
    const auto display = Round()->m_prizeController->GetNode().Get<Node>("currentPrize").GetComponent<PrizingDisplay>();
    std::vector<std::string> amounts;
    for (const auto& item : display->CurrentPrizes())
        amounts.push_back(item->amount.Text());
    EXPECT_TRUE(pilot.Sees("NEXT PRIZE"));
    EXPECT_THAT(amounts, testing::ElementsAre("100K", "20"));
}

namespace {

/// The replies that bring a table, by route, and where the table lies in each.
using Replies = std::vector<std::pair<const char*, std::string>>;
/// The live round's, whose fourth row pays places 4 to 8.
const Replies roundPrizes = {{"batch/login", "/data/bingo/active/0/tier1Prize"},
                             {"batch/active", "/data/bingo/active/0/tier1Prize"},
                             {"/next", "/data/nextRound/tier1Prize"}};
/// Those of the tournament that the lobby's first tile plays for.
const Replies tournamentPoints = {{"batch/login", "/data/bingoTournaments/0/pointAllocation"},
                                  {"list-active-bingo-tournaments", "/data/0/pointAllocation"}};

/// A member of a table spoilt in every reply that brings it; without replies, they are as sent.
struct SpoiltTable {
    const char* name;
    const Replies* replies;
    /// Below the table.
    const char* member = "";
    Json value;
};

void PrintTo(const SpoiltTable& spoil, std::ostream* out) {
    *out << spoil.name;
}

const SpoiltTable spoiltTables[] = {
    {"AsSent", nullptr},
    {"WinnersOfAnotherType", &roundPrizes, "/3/numWinners", "lots"},
    {"WinnersBelowNothing", &roundPrizes, "/3/numWinners", -4321},
    {"WinnersAFraction", &roundPrizes, "/3/numWinners", 2.5},
    {"WinnersNull", &roundPrizes, "/3/numWinners", nullptr},
    {"CoinsOfAnotherType", &roundPrizes, "/3/cur3", "lots"},
    {"RowOfAnotherType", &roundPrizes, "/3", "lots"},
    {"RowNull", &roundPrizes, "/3", nullptr},
    {"PointsOfAnotherType", &tournamentPoints, "/1/numWinners", "lots"},
};

class SpoiltTableTest : public BingoRoundTest, public testing::WithParamInterface<SpoiltTable> {
protected:
    void SetUp() override {
        const SpoiltTable& spoil = GetParam();
        if (spoil.replies) {
            Json faults = Json::array();
            for (const auto& [route, table] : *spoil.replies)
                faults.push_back({{"route", route},
                                  {"times", -1},
                                  {"applied", true},
                                  {"set", {{table + spoil.member, spoil.value}}}});
            pilot.Stage({{"sandbox", {{"fault", faults}}}});
        }
        BingoRoundTest::SetUp();
    }

    static bool Spoilt() { return GetParam().replies != nullptr; }
    static Weak<BingoPrizeController> Panel() { return Round()->m_prizeController; }
    static int ListedPrizes() {
        return Round()->m_resultsController->GetNode().Get<Node>("bingoWinnerParent").ChildCount();
    }
};

} // namespace

// A round whose prize table, or whose tournament's points, cannot be read shows nothing counted from it: no bingos
// left, no next prize, no list of the round's prizes before it or of the next round's after it. It still plays, and
// its bingo is paid. As sent, the live round's eight places show.
TEST_P(SpoiltTableTest, ShowsNothingCountedFromItAndStillPays) {
    BingoPlay::Enter(pilot, 1, R"({"luckyCards": 1, "ballSeconds": 1, "rivalCalls": []})");
    pilot.Until("NEXT ROUND STARTS IN:");
    const auto display = Panel()->GetNode().Get<Node>("currentPrize").GetComponent<PrizingDisplay>();
    EXPECT_EQ(Label(Panel().Get(), "remainingPrizesText").Text(), Spoilt() ? "" : "8 BINGOS LEFT");
    EXPECT_EQ(display->CurrentPrizes().empty(), Spoilt());
    EXPECT_EQ(ListedPrizes(), Spoilt() ? 0 : 8);

    BingoPlay::UntilBall(pilot, 4);
    const uint64_t coins = Player()->Coins();
    BingoPlay::Daub(pilot, 0);
    pilot.Tap("BINGO!");
    pilot.Until("BINGO RESULTS!");
    EXPECT_EQ(pilot.Sees("Prizes Awarded in"), !Spoilt());
    EXPECT_EQ(Label(Panel().Get(), "remainingPrizesText").Text(), Spoilt() ? "" : "7 BINGOS LEFT");
    Stage(R"({"endBingo": true})");
    pilot.Until("Next Round Starting Soon");
    EXPECT_GT(Player()->Coins(), coins);
    ExpectWalletsAgree();

    pilot.Until("the next round's card choice", [] { return BingoMenuOverlay::IsShown(); });
    EXPECT_EQ(ListedPrizes(), Spoilt() ? 0 : 8);
}

INSTANTIATE_TEST_SUITE_P(Tables, SpoiltTableTest, testing::ValuesIn(spoiltTables),
                         [](const auto& info) { return std::string(info.param.name); });
