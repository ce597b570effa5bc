#include "meta/minigames/MinigameGameOverlay.h"
#include "prizes/cash/CashPrizeRevealOverlay.h"
#include "prizes/cash/ClaimCashPromptOverlay.h"
#include "shell/support/Tools.h"
#include "tests/journeys/ReplyFaults.h"

namespace {

using namespace replyfaults;
using testing::IsEmpty;

constexpr int64_t pastThirtyTwoBits = (int64_t{1} << 32) + 1;
constexpr int64_t negative = -4321;

/// A slot machine's pick game whose reply carries an amount that no screen can show.
struct Row {
    const char* name;
    /// The sandbox's order for the spin: "bonus" wins coins, "cashBonus" cash.
    const char* spin;
    /// Members of the spin's pick game.
    Json set;
    /// How the amount could read on a screen, as a number of its own.
    std::vector<std::string> readings;
    /// Whether the player reads that the prize is pending; else it is offered or paid without the amount.
    bool pending;
    /// The screens that would show it, where it reads as a number that others show of their own, such as "0".
    std::vector<std::string> within = {};
};

void PrintTo(const Row& row, std::ostream* out) {
    *out << row.name << " " << row.set;
}

const Row rows[] = {
    {"CoinsOfAnotherType", "bonus", {{"/prizeValue", "lots"}}, {"lots", "You've won 0"}, true},
    {"CoinsBelowNothing",
     "bonus",
     {{"/prizeValue", negative}},
     {"You've won 0", Grouped(-negative), std::to_string(-negative), Tools::ConvertChips(-negative, false)},
     true},
    {"CashPastItsWidth",
     "cashBonus",
     {{"/showValue", pastThirtyTwoBits}, {"/prizeValue", pastThirtyTwoBits}},
     {"$1", Grouped(pastThirtyTwoBits), std::to_string(pastThirtyTwoBits), Tools::ConvertChips(pastThirtyTwoBits)},
     true},
    {"CoinsOfferOfAnotherType",
     "cashBonus",
     {{"/conversionInfo/cur3", "lots"}},
     {"lots", "0"},
     false,
     {"ClaimCashPromptOverlay"}},
    {"CoinsOfferBelowNothing",
     "cashBonus",
     {{"/conversionInfo/cur3", negative}},
     {"0", Grouped(-negative), std::to_string(-negative), Tools::ConvertChips(-negative)},
     false,
     {"ClaimCashPromptOverlay"}},
    // The first pick is a coin symbol whose coins cannot be read: neither it nor the score that it spoils shows a 0.
    {"CoinSymbolOfAnotherType",
     "bonus",
     {{"/prizeSequence/0/cur1", 0}, {"/prizeSequence/0/cur3", "lots"}},
     {"lots", "0"},
     false,
     {"MinigameGameOverlay", "ResultOverlay"}},
    // A multiplier reads as "a 2x bonus multiplier".
    {"MultiplierOfAnotherType", "bonus", {{"/multiplier", "lots"}}, {"lots", "lotsx"}, false},
    {"MultiplierBelowNothing",
     "bonus",
     {{"/multiplier", negative}},
     {std::to_string(-negative) + "x", std::to_string(-negative)},
     false,
     {"ResultOverlay"}},
};

class UnreadablePrizeJourney : public AppTest, public testing::WithParamInterface<Row> {
protected:
    UnreadablePrizeJourney() : AppTest({.player = "veteran"}) {}

    /// What shows that must not: the amount in any form, on any text but the top bar's counters, or on the reels of
    /// the cash reveal.
    void Look() {
        std::vector<std::string> texts = GetParam().within.empty() ? pilot.Texts() : std::vector<std::string>();
        for (const std::string& screen : GetParam().within)
            std::ranges::copy(pilot.Texts(screen), std::back_inserter(texts));
        for (const char* counter : counters)
            for (const std::string& text : pilot.Texts(counter))
                if (const auto found = std::ranges::find(texts, text); found != texts.end()) texts.erase(found);
        for (const std::string& text : texts)
            for (const std::string& reading : GetParam().readings)
                if (ShowsNumber(text, reading)) m_seen.insert("the text \"" + text + "\"");
        for (const std::string& text : pilot.Texts())
            m_pendingShown = m_pendingShown || Text::Contains(text, "at a later time");
        if (GetParam().set.contains("/showValue"))
            if (const std::string reels = Reels(); !reels.empty()) m_seen.insert("the reels " + reels);
    }

    void Watch(double seconds) {
        for (double waited = 0; waited < seconds; waited += 0.1) {
            pilot.Wait(0.1);
            Look();
        }
    }

    void PickUntilTheGameEnds() {
        pilot.Until("MinigameGameOverlay");
        pilot.Until("the pick game to end", [&] {
            pilot.TryTap("Pick");
            Look();
            return !MinigameGameOverlay::IsShown();
        });
    }

    std::set<std::string> m_seen;
    bool m_pendingShown = false;

private:
    /// What the cash reveal shows of its figure, digits or text.
    static std::string Reels() {
        const auto reveal = CashPrizeRevealOverlay::Exist();
        if (!reveal) return "";
        const Node plain = reveal->GetNode().Get<Node>("plainAmount");
        std::string shown = plain.ActiveInHierarchy() ? Label(plain).Text() : "";
        for (const Node& reel : reveal->GetNode().Get<std::vector<Node>>("m_reelAssets"))
            if (reel.ActiveInHierarchy() && reel.Get<int>("digit") >= 0)
                shown += std::to_string(reel.Get<int>("digit"));
        return shown;
    }
};

// The backend pays a pick game as usual, but its reply gives a prize that cannot be read whole: nothing of it shows,
// no 0 and no part of it; a prize that cannot be read is said to be pending, a swap that cannot be read is not
// offered, and the wallet is the one that the spin's reply sets.
TEST_P(UnreadablePrizeJourney, ShowsNothingOfThePrizeAndTheWalletIsTheReplys) {
    const Row& row = GetParam();
    Machine()(pilot);
    Json set;
    for (const auto& [pointer, value] : row.set.items())
        set["/data/instantWinData" + pointer] = value;
    pilot.Stage({{"sandbox", {{"fault", {{"route", "POST slots/"}, {"set", set}, {"applied", true}}}}}});
    SlotsPlay::TapSpin(pilot, row.spin);
    PickUntilTheGameEnds();
    Watch(4);
    if (row.pending) {
        if (pilot.Sees("ClaimCashPromptOverlay")) m_seen.insert("the choice of what to take for the cash");
    } else if (row.spin == std::string("cashBonus")) {
        ASSERT_TRUE(pilot.Sees("ClaimCashPromptOverlay")) << "the cash prize was not offered";
        // The coins are neither offered nor named, and their label holds nothing that could show.
        const Node prompt = ClaimCashPromptOverlay::Exist()->GetNode();
        EXPECT_EQ(Label(prompt.Get<Node>("confirmCoinsGrp")).Text(), "");
        EXPECT_THAT(pilot.Texts("ClaimCashPromptOverlay.confirmCoinsGrp"), IsEmpty()) << "offered the coins";
        EXPECT_THAT(Text::ToLower(Label(prompt.Get<Node>("claimText")).Text()),
                    testing::Not(testing::HasSubstr("coin")));
    }
    // Golden tickets in place of the cash, where it is offered.
    if (pilot.TryTap("ClaimCashPromptOverlay.confirmGTGrp")) pilot.Tap("ClaimCashPromptOverlay.confirmGTGrp");
    GoOn(pilot, [this] { Look(); });
    // A player of this level is asked for a rating once the prize is done with.
    pilot.TryTap("RateOverlay.dismissButton");
    SlotsPlay::Finish(pilot);

    EXPECT_THAT(m_seen, IsEmpty());
    EXPECT_EQ(m_pendingShown, row.pending);
    const sandbox::Player& backend = pilot.Backend().CurrentPlayer();
    EXPECT_EQ(static_cast<int64_t>(PlayerDataManager::Instance()->Coins()), backend.coins);
    EXPECT_THAT(CountersShown(pilot),
                testing::MatchesRegex(CountersReading({backend.coins, backend.diamonds, backend.tickets})));
}

INSTANTIATE_TEST_SUITE_P(EveryPickGame, UnreadablePrizeJourney, testing::ValuesIn(rows),
                         [](const testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

} // namespace

class UnreadableWinnersJourney : public AppTest {};

// A winner's prize that cannot be read whole, or is past its field's width, shows none of it, nor a 0; the winner's
// row and the other winners' prizes still show.
TEST_F(UnreadableWinnersJourney, AWinnersPrizeThatCannotBeReadShowsNone) {
    Lobby(pilot);
    pilot.Stage(R"({"sandbox": {"fault": {"route": "batch/recentwinners", "status": 200, "body": {"status": true,
        "data": {"sweeps": [{"dateWon": 4, "playerName": "Ann", "cur1": "lots"},
                            {"dateWon": 3, "playerName": "Cy", "cur1": 4294967297},
                            {"dateWon": 2, "playerName": "Di", "cur1": 5, "cur3": "lots"},
                            {"dateWon": 1, "playerName": "Ed", "cur1": 7}]}}}}})");
    pilot.Tap("PRIZES");
    pilot.Tap("WINNERS");
    pilot.Until("Ed");
    const std::vector<std::string> texts = pilot.Texts("SweepstakesLobby");
    for (const char* name : {"Ann", "Cy", "Di"})
        EXPECT_THAT(texts, testing::Contains(name));
    EXPECT_THAT(texts, testing::Contains("$7"));
    for (const char* reading : {"lots", "0", "$0", "$1", "$5", "$4,294,967,297", "$4294967297"})
        EXPECT_THAT(texts, testing::Not(testing::Contains(reading)));
}
