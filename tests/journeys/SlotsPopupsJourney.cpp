/*
 * Brings up the pop-ups of the slot machines, either through a staged spin or by opening them
 * directly, and checks what they show, what they pay and when they let the machine go on. For the
 * paytable, helper functions collect its symbol wells, its rows of pays and the colours really
 * drawn, which the tests compare with the machine's payout table. The order of the wells ties
 * these together, since a position in that list is used as the symbol's number. Waits are chosen
 * around the pop-ups' own timers, so changing a duration in one can break its test.
 */
#include "core/Format.h"
#include "engine/world/Time.h"
#include "meta/minigames/MinigameGameOverlay.h"
#include "slots/view/collect/CumulativeOverlay.h"
#include "slots/view/paytable/SlotsPaytable.h"
#include "slots/view/popups/AdditionalSpinOverlay.h"
#include "slots/view/popups/legacy/FreeSpinConfirmOverlay.h"
#include "slots/view/popups/legacy/GameOverOverlay.h"
#include "tests/support/SlotMachineTest.h"
#include "tools/pilot/Eyes.h"

#include <regex>

namespace {

class SlotsPopupsJourney : public SlotMachineTest {
protected:
    // Waits for the overlay to open first. Without that, the second wait would find no overlay and
    // end before the game had begun.
    void PickUntilTheGameEnds() {
        pilot.Until("MinigameGameOverlay");
        pilot.Until("the pick game to end", [&] {
            pilot.TryTap("Pick");
            return !MinigameGameOverlay::IsShown();
        });
    }
};

TEST_F(SlotsPopupsJourney, ThePickGamePaysWhatTheBackendDecided) {
    Enter(Theme::SushiRoll);
    SlotsPlay::Spin(pilot, "bonus");
    PickUntilTheGameEnds();
    EXPECT_TRUE(pilot.Sees("NICE GAME"));
    // A big win overlay may or may not follow the game. Trying its close button at each check
    // keeps it from holding up the wait for the end of the spin.
    pilot.Until("the spin's end", [&] {
        pilot.TryTap("BigWinOverlay.closeButton");
        return !Machine()->IsSpinning();
    });
    EXPECT_EQ(Coins(), BackendCoins());
}

TEST_F(SlotsPopupsJourney, APickGameEndsWhenItsSequenceOrItsSymbolsRunOut) {
    Enter(Theme::SushiRoll);
    // An empty sequence ends the game at once, while one of 40 prizes is longer than the symbols
    // there are to pick.
    for (const size_t length : {0, 40}) {
        AWSResponseModels::MinigameInstantWinDataModel game;
        game.prizeSequence.resize(length);
        // No spin led to this game, so the test sets the flag itself; the game has to clear it
        // when it ends.
        Machine()->SetIsInBonusOverlay(true);
        MinigameGameOverlay::Instance()->Open(game);
        PickUntilTheGameEnds();
        EXPECT_FALSE(Machine()->IsInBonusOverlay());
        pilot.UntilGone("ResultOverlay");
    }
}

TEST_F(SlotsPopupsJourney, ABigWinCountsUpAndHoldsTheMachine) {
    Enter(Theme::SushiRoll);
    SlotsPlay::Spin(pilot, "bigWin");
    pilot.Until("BigWinOverlay");
    const double shownAt = Time::RealElapsed();
    // The full piggy bank's question comes up with it.
    if (pilot.Sees("No Thanks")) pilot.Tap("No Thanks");
    const std::string total = Grouped(LastOutcome().data.winAmount.Number().value());
    // Waits until 4.5 seconds after the overlay appeared, less the time already spent on the piggy
    // bank's question: if that took 0.3 seconds, 4.2 are left. The total must not be there yet,
    // but must be a second later.
    pilot.Wait(4.5 - (Time::RealElapsed() - shownAt));
    EXPECT_THAT(pilot.Texts(), testing::Not(testing::Contains(total)));
    pilot.Wait(1);
    EXPECT_THAT(pilot.Texts(), testing::Contains(total));
    // Even with the count finished, the spin stays open until the overlay is closed.
    EXPECT_TRUE(Machine()->IsSpinning());
    pilot.Tap("BigWinOverlay.closeButton");
    SlotsPlay::Finish(pilot);
}

TEST_F(SlotsPopupsJourney, TheCollectBarWinsOnlyAtARealTarget) {
    Enter(Theme::PirateQuest);
    const auto bar = CumulativeOverlay::Exist();
    // Sets a target and a starting point, collects three symbols and returns the texts once the
    // bar has had time to move.
    const auto add = [&](int target, std::optional<int> from) {
        bar->SetTargetProgress(target);
        bar->SetProgress(from);
        bar->AddProgress(3);
        pilot.Wait(2.1);
        return pilot.Texts();
    };
    EXPECT_THAT(add(20, 0), testing::Contains("3/20"));
    // 18 + 3 = 21 passes the target of 20, so the bar wins and starts again from 0; the one symbol
    // too many is not carried over.
    EXPECT_THAT(add(20, 18), testing::Contains("0/20"));
    // A target of 0 is no target: the 3 collected do not count as reaching it, and the bar does
    // not reset.
    EXPECT_THAT(add(0, 0), testing::Contains("3/0"));
    // Not knowing where it stood, the bar shows no count and wins nothing.
    EXPECT_THAT(add(20, std::nullopt), testing::Not(testing::Contains(testing::HasSubstr("/20"))));
    EXPECT_THAT(add(1, std::nullopt),
                testing::AllOf(testing::Not(testing::Contains("0/1")), testing::Not(testing::Contains("3/1"))));
}

TEST_F(SlotsPopupsJourney, CollectedSymbolsFillTheBarUntilItPays) {
    Enter(Theme::PirateQuest);
    const int target = Machine()->m_dataHolder.cumulativeProgressTarget.Number().value();
    const Json fourToCollect = Json::parse(R"({"window": [["A", "Q", "J"], ["Ten", "Star", "Seven"], ["A", "Q", "J"],
                                                          ["K", "K", "K"], ["K", "A", "J"]]})");
    const uint64_t before = Coins();
    // Each play adds four symbols. With a target of 10 the bar reads 4/10, 8/10 and then 0/10,
    // because 12 passes the target. Stopping below target + 4 makes the play that fills the bar
    // the last one.
    for (int count = 4; count < target + 4; count += 4) {
        Play(fourToCollect);
        pilot.Until(fmt::format("{}/{}", count < target ? count : 0, target));
    }
    // Losing every bet would leave exactly the amount on the right, so more than that means
    // something was paid back.
    EXPECT_GT(Coins(), before - Spins().size() * SlotsHUD::Instance()->TotalBet());
    EXPECT_EQ(Coins(), BackendCoins());
}

/// The paytable's symbol wells, by `SlotSymbol`, shown or not.
std::vector<Node> PaytableWells(const Node& from) {
    // Walks the tree depth first, with a node ahead of its children. Callers use a well's position
    // as its symbol, so hidden wells are kept: dropping one would shift all those after it.
    std::vector<Node> wells;
    for (const Node& child : from.Children()) {
        if (child.Has("pays")) wells.push_back(child);
        std::ranges::copy(PaytableWells(child), std::back_inserter(wells));
    }
    return wells;
}

/// The rows of pays that the paytable shows, "5x   500", in the order of its wells.
std::vector<std::string> ShownPays(const Pilot& pilot) {
    // The match covers the whole text, so "5x   500" passes while "15x" or a sentence containing
    // "5x" does not.
    static const std::regex payRow("[2-5]x\\b.*");
    std::vector<std::string> shown;
    std::ranges::copy_if(pilot.Texts(), std::back_inserter(shown),
                         [&](const std::string& text) { return std::regex_match(text, payRow); });
    return shown;
}

/// How many of a grid of points over the well's picture differ from the well itself.
int PaintedPoints(const Node& well) {
    const Rect bounds = well.WorldBounds();
    // Turns fractions of the well's width and height into a point in the world, with 0 at the
    // minimum edge and 1 at the maximum.
    const auto at = [&](float x, float y) {
        return Vector2{LerpUnclamped(bounds.min.x, bounds.max.x, x), LerpUnclamped(bounds.min.y, bounds.max.y, y)};
    };
    // A point near the right edge at half height serves as the well's own colour; anything drawn
    // there would spoil the comparison.
    const Color empty = Eyes::ColorAt(at(0.96f, 0.5f));
    int painted = 0;
    // The 25 points run from 0.08 to 0.36 of the width and from 0.2 to 0.8 of the height, the part
    // where the picture sits.
    for (int column = 0; column < 5; ++column)
        for (int row = 0; row < 5; ++row) {
            const Color drawn = Eyes::ColorAt(at(0.08f + 0.07f * column, 0.2f + 0.15f * row));
            // The comparison covers the sum of the three channel differences and adds 1 or 0.
            // Differences of 0.1, 0.1 and 0.05 make 0.25 and count as painted; a slight change of
            // shade does not.
            painted += std::abs(drawn.r - empty.r) + std::abs(drawn.g - empty.g) + std::abs(drawn.b - empty.b) > 0.2f;
        }
    return painted;
}

TEST_F(SlotsPopupsJourney, ThePaytableButtonShowsEverySymbolAndWhatItPaysOnEveryMachine) {
    for (const Theme& theme :
         {Theme::SushiRoll, Theme::Fairy, Theme::TreasuresEgypt, Theme::WildWest, Theme::PirateQuest}) {
        SlotsPlay::EnterByTaps(pilot, theme);
        pilot.Tap("SlotsHUD.paytableButton");
        // The colours are read from the screen, so the paytable needs time to be drawn first.
        pilot.Wait(0.5);
        const PayoutTable& table = Machine()->m_dataHolder.m_payoutTable;
        std::vector<std::string> expected;
        const std::vector<Node> wells = PaytableWells(SlotsHUD::Instance()->Paytable());
        // Stops the test if the number is off, because the loop turns each index into a symbol.
        ASSERT_EQ(wells.size(), 10U) << theme.Name();
        for (size_t index = 0; index < wells.size(); ++index) {
            if (!wells[index].ActiveInHierarchy()) continue;
            const SymbolPayout payout = table.GetPayout(static_cast<SlotSymbol>(index));
            // Ordered from five of a kind down to two, so a count maps to index 5 - count: three
            // of a kind is at index 2. The rows are expected in this same order, and a pay of 0
            // has none.
            const int64_t pays[] = {payout.Payout5.Number().value(), payout.Payout4.Number().value(),
                                    payout.Payout3.Number().value(), payout.Payout2.Number().value()};
            for (int count = 5; count >= 2; --count)
                if (pays[5 - count] != 0) expected.push_back(fmt::format("{}x   {}", count, pays[5 - count]));
            EXPECT_GE(PaintedPoints(wells[index]), 5) << theme.Name() << ": no picture of symbol " << index;
        }
        // A floor on the number of rows, so that two empty lists cannot pass as equal.
        EXPECT_GE(expected.size(), 27U) << theme.Name();
        EXPECT_EQ(ShownPays(pilot), expected) << theme.Name();
        // The jackpot symbols' windows are written in, as on the reels; a collecting machine has none.
        pilot.Tap("Next");
        EXPECT_EQ(pilot.Sees("$$$"), Machine()->CurrentThemeType() != ThemeType::Cumulative) << theme.Name();
        pilot.Tap("SlotsPaytable.closeButton");
    }
}

// Of an entry whose pays the machine's reply spoils, only the readable pays show: no 0 and no figure for the rest.
TEST_F(SlotsPopupsJourney, ThePaytableLeavesOutAPayThatCannotBeRead) {
    // Spoils three pays of one entry in three ways: a text, a negative number and a fraction. Its
    // pay for two of a kind stays as it was.
    Stage(R"({"fault": {"route": "GET slots?", "applied": true, "set": {"/data/m_payoutTable/Table/1/Payout5": "lots",
              "/data/m_payoutTable/Table/1/Payout4": -4321, "/data/m_payoutTable/Table/1/Payout3": 1.5}}})");
    SlotsPlay::EnterByTaps(pilot, Theme::SushiRoll);
    pilot.Tap("SlotsHUD.paytableButton");
    pilot.Wait(0.5);

    // The expected rows come from the reply as it was before the fault, which still holds readable
    // numbers for the spoilt entry.
    const Json table = pilot.Backend().Sent("GET slots?").back().unspoilt["data"]["m_payoutTable"]["Table"];
    const auto spoiltSymbol = table[1]["Symbol"].get<std::string>();
    const std::vector<Node> wells = PaytableWells(SlotsHUD::Instance()->Paytable());
    std::vector<std::string> expected;
    bool spoiltIsShown = false;
    for (size_t index = 0; index < wells.size(); ++index) {
        if (!wells[index].ActiveInHierarchy()) continue;
        const std::string symbol = EnumName(static_cast<SlotSymbol>(index));
        const auto entry = std::ranges::find_if(table, [&](const Json& pays) { return pays["Symbol"] == symbol; });
        if (entry == table.end()) continue;
        spoiltIsShown |= symbol == spoiltSymbol;
        for (int count = 5; count >= 2; --count) {
            // Payout5, Payout4 and Payout3 were spoilt, so for this symbol just the count of 2 is
            // expected.
            const bool spoilt = symbol == spoiltSymbol && count > 2;
            if (const auto pay = (*entry)[fmt::format("Payout{}", count)].get<int64_t>(); pay != 0 && !spoilt)
                expected.push_back(fmt::format("{}x   {}", count, pay));
        }
    }
    ASSERT_TRUE(spoiltIsShown && table[1]["Payout2"] != 0) << "the spoilt entry has a well and a pay to show";
    // Three rows fewer than the 27 asked of an intact table, one for each spoilt pay.
    EXPECT_GE(expected.size(), 24U);
    EXPECT_EQ(ShownPays(pilot), expected);
}

TEST_F(SlotsPopupsJourney, ThePaytableWordsItsRulesForTheMachineAndSkipsCashWhenThatIsOff) {
    Enter(Theme::PirateQuest);
    pilot.Tap("SlotsHUD.paytableButton");
    EXPECT_FALSE(SlotsHUD::Instance()->Paytable().Get<std::vector<Node>>("m_cells")[3].ActiveSelf());
    pilot.Tap("Next");
    EXPECT_TRUE(pilot.Sees("to play The Black Pearl!") && pilot.Sees("of these symbols on wins"));
    pilot.Tap("Next");
    EXPECT_TRUE(pilot.Sees("WIN UP TO $"));

    // The setting changes while the paytable is open. Going back and forward again makes it choose
    // the page anew, and the piggy bank's page now comes where the cash page was.
    pilot.Stage(R"({"marketing": {"settings": {"ShouldDisplayCash": false}}})");
    pilot.Tap("Previous");
    pilot.Tap("Next");
    EXPECT_TRUE(pilot.Sees("FILL IT UP!"));
    pilot.Tap("Next");
    EXPECT_FALSE(pilot.TryTap("Next"));

    // A page that does not exist keeps the one shown, and the arrows go on from the last page.
    const auto paytable = SlotsHUD::Instance()->Paytable().GetComponent<SlotsPaytable>();
    paytable->OnGoToPage(SlotsPaytable::Pays);
    paytable->OnGoToPage(7);
    EXPECT_EQ(paytable->GetNode().Get<int>("page"), SlotsPaytable::Pays);
    EXPECT_FALSE(pilot.TryTap("Next"));
    pilot.Tap("Previous");
    EXPECT_TRUE(pilot.Sees("FILL IT UP!"));
}

TEST_F(SlotsPopupsJourney, TheExtraSpinsShowWhatTheScattersWonAndLetPlayGoOn) {
    // Three scatters give 5 spins and five give 15, shown with two digits.
    for (const auto& [theme, scatters, shown] : {std::tuple(Theme::Fairy, 3, "05"), {Theme::Detective, 5, "15"}}) {
        Enter(theme);
        Json window = Json::parse(R"([["A", "Q", "J"], ["Ten", "Ten", "K"], ["K", "A", "Q"], ["A", "Q", "J"],
                                      ["Q", "A", "J"]])");
        // Puts a scatter in the middle row of the leftmost reels; with three scatters these are
        // reels 0, 1 and 2.
        for (int reel = 0; reel < scatters; ++reel)
            window[reel][1] = "Scatter";
        SlotsPlay::Spin(pilot, {{"window", window}});
        pilot.Until("AdditionalSpinOverlay");
        EXPECT_EQ(Label(AdditionalSpinOverlay::Exist()->GetNode().Get<Node>("count")).Text(), shown);
        pilot.UntilGone("AdditionalSpinOverlay");
        // The overlay leaves without a tap, and the free spins it announced must still be there to
        // play.
        EXPECT_GT(Machine()->FreeSpinCounter(), 0);
    }
}

TEST_F(SlotsPopupsJourney, AFreeSpinConfirmationPressesItselfOnceUnlessPressedFirst) {
    const auto loader = GameLoader::Instance();
    // With automatic closing on and a delay of 3 seconds, the overlay presses its own button
    // within the 3.5 seconds waited below.
    loader->isAutoClose = true;
    loader->delayClose = 3;
    int runs = 0;
    FreeSpinConfirmOverlay::Instance()->Open([&] { ++runs; });
    pilot.Wait(3.5);
    EXPECT_EQ(runs, 1);

    FreeSpinConfirmOverlay::Instance()->Open([&] { ++runs; });
    pilot.Wait(1);
    pilot.Tap("FreeSpinConfirmOverlay.spinButton");
    // The tap came after 1 second, so this wait passes the 3 second mark. A timer still running
    // would press again and raise the count to 3.
    pilot.Wait(3);
    EXPECT_EQ(runs, 2);
}

TEST_F(SlotsPopupsJourney, AGameOverPaysOnceHoweverOftenItIsTapped) {
    Enter(Theme::SushiRoll);
    const uint64_t before = Coins();
    GameOverOverlay::Instance()->Open("", 500);
    pilot.Tap("GameOverOverlay.collectButton");
    // The second tap comes straight after the first and must not add another 500.
    pilot.Tap("GameOverOverlay.collectButton");
    EXPECT_EQ(Coins(), before + 500);
}

} // namespace
