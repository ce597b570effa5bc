/*
 * Checks the rules behind a spin without a machine on screen: what a pay line wins, how long reels
 * turn on in suspense, which symbols are celebrated, how a wild grows, how a jackpot's prize is
 * worded, and the text form and draws of the tables. Most tests run a list of inputs through one
 * function and compare the results, so a new case is usually one more row.
 */
#include "backend/models/InstantWinModels.h"
#include "slots/engine/rules/JackpotPrize.h"
#include "slots/engine/rules/LineEvaluation.h"
#include "slots/engine/rules/ReelWindow.h"
#include "slots/engine/rules/Suspense.h"
#include "slots/engine/tables/ProbabilityTable.h"

#include <gmock/gmock.h>

using enum SlotSymbol;

namespace {

/// A letter for each reel: Bonus, Scatter, Jackpot symbol or none.
TurningReels Reels(std::string_view features, std::array<int, 5> passesMade = {}) {
    TurningReels reels;
    // The string must hold a letter for each reel, as indexing a string_view past its end is not
    // checked.
    for (size_t reel = 0; reel < reels.size(); ++reel)
        reels[reel] = {features[reel] == 'B', features[reel] == 'S', features[reel] == 'J', passesMade[reel]};
    return reels;
}

} // namespace

TEST(SlotRules, TheLongestRunDecidesALine) {
    const PayoutTable pays{{{Wild, 1000, 200, 50, 5}, {Seven, 500, 100, 25, 0}, {Star, 300, 0, 20, 2}}};
    // An outcome holds the run's length, its pay, whether a wild stood in, and a jackpot symbol.
    // Seven, Wild times 2, Seven, then Lemon times 3 pays 25 doubled, 50, as the Lemon lies
    // outside the run. Four Stars win nothing: their pay for four is 0, and the 20 for three is no
    // fallback.
    const std::vector<std::pair<LineCells, LineOutcome>> cases = {
        {{{{Wild}, {Wild}, {Wild}, {Wild}, {Wild}}}, {5, 1000}},
        {{{{Wild}, {Wild}, {Seven}, {Seven}, {Seven}}}, {5, 500, true}},
        {{{{Seven}, {Wild}, {Seven}, {Seven}, {Lemon}}}, {4, 100, true}},
        {{{{Seven}, {Wild, 2}, {Seven}, {Lemon, 3}, {Seven}}}, {3, 50, true}},
        {{{{Wild}, {Wild}, {Bonus}, {Wild}, {Wild}}}, {2, 5}},
        {{{{Wild}, {Wild}, {Wild}, {Scatter}, {Wild}}}, {3, 50}},
        {{{{Wild}, {Wild}, {Wild}, {Wild}, {Mega}}}, {4, 200}},
        {{{{Lemon}, {Lemon}, {Lemon}, {Lemon}, {Lemon}}}, {5, 0}},
        {{{{Major}, {Major}, {Major}, {Major}, {Major}}}, {5, 0, false, Major}},
        {{{{Wild}, {Mega}, {Mega}, {Mega}, {Mega}}}, {0, 0, true}},
        {{{{Star}, {Star}, {Star}, {Star}, {Seven}}}, {}},
        {{{{Scatter}, {Scatter}, {Scatter}, {Scatter}, {Scatter}}}, {}},
        {{{{Bonus}, {Wild}, {Wild}, {Wild}, {Wild}}}, {}},
    };
    for (size_t index = 0; index < cases.size(); ++index)
        EXPECT_EQ(EvaluateLine(cases[index].first, pays), cases[index].second) << "case " << index;

    // With 20 and 50, a win of 10,000 is just big and 9,999 is not. A last value of 0 must not
    // make a win of 1 big.
    EXPECT_TRUE(IsBigWin(int64_t{200} * 50, 20, 50));
    EXPECT_FALSE(IsBigWin(int64_t{200} * 50 - 1, 20, 50));
    EXPECT_FALSE(IsBigWin(1, 20, 0));
}

// A pay that the machine's reply spoils, or that its multipliers take past its width, lights nothing, where it would
// light a line that "Pays 0"; the pays beside it still count.
TEST(SlotRules, APayThatCannotBeReadWinsNoLine) {
    const auto pays = FromJsonText<PayoutTable>(R"({"Table": [
        {"Symbol": "Seven", "Payout5": "lots", "Payout4": 1e39, "Payout3": -4321, "Payout2": 5},
        {"Symbol": "Star", "Payout5": 9223372036854775807, "Payout4": 100}]})");
    // Star's pay for five is the largest signed 64-bit number, so doubling it overflows and the
    // line wins nothing, while 100 tripled gives 300. Two Sevens still pay 5 although the other
    // pays in their row are spoiled.
    const std::vector<std::pair<LineCells, LineOutcome>> cases = {
        {{{{Seven}, {Seven}, {Seven}, {Seven}, {Seven}}}, {}},
        {{{{Seven}, {Seven}, {Seven}, {Seven}, {Lemon}}}, {}},
        {{{{Seven}, {Wild}, {Seven}, {Lemon}, {Lemon}}}, {.usesWild = true}},
        {{{{Seven}, {Seven}, {Lemon}, {Lemon}, {Lemon}}}, {2, 5}},
        {{{{Star}, {Star}, {Star}, {Star}, {Star, 2}}}, {}},
        {{{{Star}, {Star}, {Star}, {Star, 3}, {Lemon}}}, {4, 300}},
    };
    for (size_t index = 0; index < cases.size(); ++index)
        EXPECT_EQ(EvaluateLine(cases[index].first, pays), cases[index].second) << "case " << index;
}

TEST(SlotRules, ReelsTurnOnWhileAFeatureIsInSight) {
    // Two Bonuses take the last reel from 3 extra passes to 6, while Jackpot symbols add none.
    // Passes already made are evened out: 4, 3, 3, 2, 2 plus 0, 1, 1, 2, 2 bring each reel to 4.
    const std::vector<std::pair<TurningReels, std::array<int, 5>>> cases = {
        {Reels("-----"), {0, 0, 0, 0, 0}}, {Reels("B----"), {0, 1, 1, 1, 1}},
        {Reels("BB---"), {0, 1, 2, 3, 6}}, {Reels("-S-S-"), {0, 0, 1, 1, 4}},
        {Reels("JJJJ-"), {0, 0, 0, 0, 0}}, {Reels("-----", {4, 3, 3, 2, 2}), {0, 1, 1, 2, 2}},
    };
    for (const auto& [reels, passes] : cases)
        EXPECT_EQ(ExtraPasses(reels), passes);
}

TEST(SlotRules, OnlySymbolsThatCanStillWinAreCelebrated) {
    // For each reel: "!" when it was awaited in suspense, and "*" when its symbol was celebrated.
    const std::map<std::string, std::string> cases = {
        {"BB---", "* * ! ! ! "}, {"---B-", "     "},   {"--SSS", "  * * !* "},
        {"S---S", "*     "},     {"JJJ-J", "  ! !  "}, {"B-S-B", "*  *   "},
    };
    for (const auto& [features, expected] : cases) {
        // Suspense is read before the reel lands, so it rests on the reels to its left. In "---B-"
        // too few reels remain for three Bonuses and nothing is celebrated; in "--SSS" each
        // Scatter is.
        SuspenseTally tally;
        std::string seen;
        for (const TurningReel& reel : Reels(features)) {
            if (tally.IsNearWin()) seen += '!';
            const auto landing = tally.Land(reel);
            seen += landing.bonus || landing.scatter ? "* " : " ";
        }
        EXPECT_EQ(seen, expected) << features;
    }
}

TEST(SlotRules, AWildGrowsOnlyFromAnEdgeOfTheWindow) {
    // The result is the row where a wild three rows tall begins: a wild in row 0 alone gives -2,
    // covering rows -2 to 0, and wilds in rows 1 and 2 give 1.
    EXPECT_EQ(ExpandedWildTop({Wild, A, K}), -2);
    EXPECT_EQ(ExpandedWildTop({Wild, Wild, Wild}), 0);
    EXPECT_EQ(ExpandedWildTop({Ten, Wild, Wild}), 1);
    EXPECT_EQ(ExpandedWildTop({Wild, Seven, Wild}), std::nullopt);
    EXPECT_EQ(ExpandedWildTop({A, Wild, K}), std::nullopt);
}

TEST(SlotRules, AJackpotWithoutATypeIsJudgedByWhatItPays) {
    // A stated type outranks cur1, and without one a VIP pass outranks cash: 48 hours read as 2
    // days, not $25. The value 4294967297 is 2^32 + 1, which cut to 32 bits would pass for one
    // ticket.
    const std::map<std::string, std::string> cases = {
        {R"({"jackpotShowType": "VIP", "jackpotShowValue": 1, "cur1": 5, "prizeId": "p"})", "Pays VIP 1 Day"},
        {R"({"cur1": 2500, "prizeId": "p"})", "Pays $2,500"},
        {R"({"cur1": 25, "cur10": [{"type": "VIP", "hours": 48}]})", "Pays VIP 2 Days"},
        {R"({"cur10": [{"type": "BINGO_P_CARD"}, {"type": "BINGO_P_CARD"}]})", "Pays 2 Golden Tickets"},
        {R"({"cur10": []})", ""},
        // A prize that cannot be read, or is below one, pays nothing that a line could name.
        {R"({"jackpotShowType": "BINGO_P_CARD", "jackpotShowValue": 4294967297})", ""},
        {R"({"jackpotShowType": "BINGO_P_CARD", "jackpotShowValue": "lots"})", ""},
        {R"({"jackpotShowType": "BINGO_P_CARD", "jackpotShowValue": -4321})", ""},
        {R"({"jackpotShowType": "BINGO_P_CARD", "jackpotShowValue": 3})", "Pays 3 Golden Tickets"},
        // A pass whose days or hours cannot be read has no length, not the length of the other.
        {R"({"cur10": [{"type": "VIP", "days": "lots", "hours": 48}]})", ""},
        {R"({"cur10": [{"type": "VIP", "days": 0, "hours": -4321}]})", ""},
    };
    for (const auto& [json, message] : cases)
        EXPECT_EQ(JackpotPrize::From(FromJsonText<AWSResponseModels::JackpotInstantWinDataModel>(json)).LineMessage(),
                  message);
}

TEST(SlotTables, KeepTheirOwnTextForm) {
    const std::string text = PayoutTable{{{Seven, 500, 100, 25, 5}}}.JsonSerialize();
    EXPECT_EQ(text, R"([{"Payout2":5,"Payout3":25,"Payout4":100,"Payout5":500,"SlotSymbol":"Seven"}])");
    EXPECT_EQ(PayoutTable::JsonDeserialize(text).ToString(), "Seven 500 100 25 5\n");

    const auto odds =
        ProbabilityTable::JsonDeserialize(ProbabilityTable{{{0.25f, Seven}, {0.25f, Star}}}.JsonSerialize());
    EXPECT_EQ(odds.ToString(), "Seven 0.25\nStar 0.25\n");
    std::map<SlotSymbol, int> drawn;
    // The odds add up to 0.5 and Apple takes the rest, so 4,000 draws should bring about 1,000
    // Stars and 2,000 Apples. The margin of 200 is more than six standard deviations, so chance
    // will hardly ever fail it.
    for (int draw = 0; draw < 4000; ++draw)
        ++drawn[odds.GetRandomSymbol()];
    EXPECT_NEAR(drawn[Star], 1000, 200);
    EXPECT_NEAR(drawn[Apple], 2000, 200);
}
