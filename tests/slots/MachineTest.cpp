/*
 * Plays whole spins against the sandbox backend and checks what the player sees and owns: reels,
 * lit lines, effects, jackpot symbols, wallet and recorded events. A test typically enters a
 * theme, orders an outcome by kind or by exact window, then reads cells and overlays from the
 * running machine. One fixture steers single spins; the other runs seeded ones on every theme and
 * compares each with the backend. Much depends on time: waits are set to fall inside a phase of an
 * animation, and state that a following spin would change is read before it does.
 */
#include "bingo/BingoDataManager.h"
#include "engine/world/Time.h"
#include "platform/Preferences.h"
#include "prizes/cash/CashPrizeRevealOverlay.h"
#include "shell/assets/SpriteStorage.h"
#include "slots/view/cells/SlotsCellAnimation.h"
#include "slots/view/effects/SlotsMessageOverlay.h"
#include "slots/view/effects/WheelAnimations.h"
#include "slots/view/effects/WildConverterEffects.h"
#include "slots/view/lines/SlotsBlackout.h"
#include "slots/view/lines/SlotsBox.h"
#include "slots/view/lines/SlotsLine.h"
#include "tests/support/SlotMachineTest.h"

using namespace SlotsConstants;

namespace {

// Orders an exact result: the outer list is the reels from left to right, each inner one its three
// symbols from the top.
Json Showing(const char* window) {
    return {{"window", Json::parse(window)}};
}

class SlotMachine : public SlotMachineTest {
protected:
    /// The frame in which each reel stopped.
    std::vector<uint64_t> StopFrames() {
        // Zero marks a reel not yet seen to stop, and a frame once noted is not overwritten. The
        // spin must have started before the call, as a reel still at rest would be noted at once.
        std::vector<uint64_t> frames(reelCount);
        pilot.Until("the reels have stopped", [&] {
            for (int reel = 0; reel < reelCount; ++reel)
                if (frames[reel] == 0 && Machine()->Reel(reel)->DoneSpinning()) frames[reel] = Time::FrameCount();
            return std::ranges::count(frames, 0) == 0;
        });
        return frames;
    }
};

/// Plays at speed, and sweeps away whatever popups chance brings.
class SeededSpins : public SlotMachineTest, public testing::WithParamInterface<int> {
protected:
    SeededSpins() : SlotMachineTest({.seed = static_cast<uint64_t>(GetParam())}) {}

    // Its ASSERTs leave only this function, so a caller needs ASSERT_NO_FATAL_FAILURE to stop as
    // well.
    void PlayAndCheck(const std::vector<Node>& screens) {
        const auto reelsTurn = [] { return !Machine()->Reel(reelCount - 1)->DoneSpinning(); };
        // When a free spin has started by itself, the machine is already spinning and that spin is
        // the one checked.
        if (!Machine()->IsSpinning()) SlotsPlay::Spin(pilot);
        pilot.Until("the reels have stopped", std::not_fn(reelsTurn));
        // Read now, before a following free spin can move the backend on to its own result.
        const sandbox::Player expected = pilot.Backend().CurrentPlayer();
        const SpinOutcome outcome = LastOutcome();

        // A free spin follows by itself, so this keeps how things stood in the frame before.
        ReelWindow window{};
        int64_t lineBets = 0;
        // Ends when the machine rests or when the reels turn again for a free spin. The turning is
        // tested first, so that the window and the line bets stay those of the last frame of the
        // spin being checked.
        pilot.Until("the spin is over", [&] {
            if (reelsTurn()) return true;
            ClosePopupsBut(screens);
            window = Window();
            lineBets = 0;
            for (const auto& win : Machine()->WinningLines())
                lineBets += win.isJackpot ? 0 : win.amount;
            return !Machine()->IsSpinning();
        });
        ASSERT_EQ(window, outcome.converted.value_or(outcome.window));
        // Lines are counted in line bets: lines of 5 and 20 at a bet value of 100 must come to a
        // win of 2,500. A jackpot line adds nothing to this sum.
        ASSERT_EQ(std::optional<int64_t>(lineBets * SlotsHUD::Instance()->BetValue()), outcome.data.winAmount.Number())
            << ToJson(outcome.data.wheelList);
        ASSERT_EQ(Coins(), expected.coins);
        ASSERT_EQ(PlayerDataManager::Instance()->Diamonds(), expected.diamonds);
    }
};

} // namespace

TEST_P(SeededSpins, LitLinesAddUpToTheWinAndTheWalletIsTheSandboxs) {
    Enter(Theme::FromValue(GetParam()));
    // Taken before the first spin, so that the later sweeps spare what is open now.
    const std::vector<Node> screens = Screens();
    Time::SetScale(30);
    for (int spin = 0; spin < 33; ++spin)
        ASSERT_NO_FATAL_FAILURE(PlayAndCheck(screens));
}

// Every machine, so every mechanic and every count of lines: over a thousand spins in all.
INSTANTIATE_TEST_SUITE_P(EverySlotMachine, SeededSpins, testing::Range(0, Theme::Count()));

TEST_F(SlotMachine, ReelsStopLeftToRightOnTheResultHoweverLateItComes) {
    Enter(Theme::SushiRoll);
    for (const double delay : {0.0, 0.0, 1.4, 6.0}) {
        pilot.Stage({{"sandbox", {{"fault", {{"route", "POST slots/"}, {"delay", delay}}}}}});
        const uint64_t start = Time::FrameCount();
        SlotsPlay::Spin(pilot, "lose");
        const std::vector<uint64_t> frames = StopFrames();
        // At 60 frames a second this asks for at least 60 frames without a delay, 84 for 1.4
        // seconds and 360 for 6.
        EXPECT_GE(frames.front() - start, 60 * std::max(delay, 1.0));
        // Looks for a reel that stopped no later than the one on its left. Finding none means that
        // the frames strictly increase, so two reels stopping in the same frame would fail too.
        EXPECT_EQ(std::ranges::adjacent_find(frames, std::greater_equal()), frames.end()) << delay;
        SlotsPlay::Finish(pilot);

        pilot.Wait(0.3);
        EXPECT_EQ(Window(), LastOutcome().window);
        EXPECT_NEAR(Machine()->Reel(4)->GetNode().LocalPosition().y, 0, 0.001);
    }
}

TEST_F(SlotMachine, WinningLinesCycleWithTheirBoxesUntilTheNextSpin) {
    Enter(Theme::SushiRoll);
    Play("lines");
    const auto wins = Machine()->WinningLines();
    ASSERT_GT(wins.size(), 1);
    const auto lines = Machine()->GetNode().GetComponentsInChildren<SlotsLine>();

    // Half a second puts each look in the middle of a one-second turn, away from the change. The
    // loop takes one turn more than there are wins, to see the cycle wrap: with three wins, turn 3
    // shows win 0 again.
    pilot.Wait(0.5);
    for (size_t turn = 0; turn <= wins.size(); ++turn, pilot.Wait(1)) {
        const auto& win = wins[turn % wins.size()];
        for (int line = 0; line < std::ssize(lines); ++line)
            EXPECT_EQ(lines[line]->GetNode().Alpha(), line == win.line);
        EXPECT_EQ(Shown<SlotsBox>(), win.length);
        // A winning run starts on the first reel, so the pattern's row there names a cell that
        // belongs to it.
        EXPECT_TRUE(Cell(0, LinePatterns[win.line][0])->SpriteObject().IsLifted());
    }

    const auto blackout = Machine()->GetNode().GetComponentInChildren<SlotsBlackout>();
    Play("lose");
    EXPECT_EQ(Shown<SlotsBox>(), 0);
    // Closed right after it is opened, the blackout must still end fully clear: the opening may
    // not win over the closing.
    blackout->Open();
    blackout->Close();
    pilot.Wait(1);
    EXPECT_EQ(blackout->GetNode().Alpha(), 0);
}

TEST_F(SlotMachine, AnotherMachineWithAsManyLinesDrawsItsOwn) {
    Enter(Theme::SushiRoll);
    Json reply = pilot.Backend().Sent("GET slots").back().reply;
    // Moves the first line's end on the last reel to the bottom row but keeps the number of lines,
    // so a line kept from the visit before would show. The end must lie at -1.8, below the start
    // at -0.1.
    reply["data"]["m_paylines"][4][0] = 2;
    pilot.Stage({{"sandbox", {{"fault", {{"route", "GET slots"}, {"body", reply}}}}}});
    Enter(Theme::SushiRoll);

    const Node line = Machine()->GetNode().GetComponentInChildren<SlotsLine>()->GetNode();
    const std::vector<Vector2> points = LineRenderer(line.Get<Node>("m_line")).Points();
    EXPECT_LT((points.front() - Vector2{-7.88f, -0.1f}).Length(), 0.001);
    EXPECT_LT((points.back() - Vector2{7.88f, -1.8f}).Length(), 0.001);
}

TEST_F(SlotMachine, EachMachineKeepsOneOfEachEffectAndNoneOfTheLastOnes) {
    const auto effects = [] {
        // Only exactly one child in every holder gives (1, 1): an empty holder takes the fewest
        // down to 0, and a second copy takes the most up to 2. Finding no holder at all would give
        // (1, 0) and fail as well.
        int most = 0;
        int fewest = 1;
        const auto count = [&](const Node& holder) {
            most = std::max(most, holder.ChildCount());
            fewest = std::min(fewest, holder.ChildCount());
        };
        for (const auto& reel : Machine()->GetNode().GetComponentsInChildren<WheelAnimations>())
            for (const char* holder : {"m_scatterHolder", "m_bonusHolder", "m_puroHolder"})
                count(reel->GetNode().Get<Node>(holder));
        for (int reel = 0; reel < reelCount; ++reel)
            for (int row = 0; row < rowCount; ++row)
                for (const Node& holder :
                     Cell(reel, row)->CellAnimation()->GetNode().Get<Node>("m_holderParent").Children())
                    count(holder);
        return std::pair(fewest, most);
    };
    const auto converter = [] { return Machine()->GetNode().GetComponentInChildren<WildConverterEffects>(); };
    const auto messages = [] { return SlotsMessageOverlay::Exist()->GetNode().Get<Node>("m_holder").ChildCount(); };

    Enter(Theme::JewelRush);
    // The second visit to the same theme would show two of each effect if those of the first
    // stayed. The next theme has no converter effect, so one left over from here would show there.
    Enter(Theme::JewelRush);
    EXPECT_EQ(effects(), std::pair(1, 1));
    EXPECT_EQ(converter()->GetNode().ChildCount(), 1);
    EXPECT_EQ(messages(), 1);

    Enter(Theme::WitchForest);
    EXPECT_EQ(effects(), std::pair(1, 1));
    EXPECT_EQ(converter()->GetNode().ChildCount(), 0);
    EXPECT_EQ(messages(), 1);
}

TEST_F(SlotMachine, ATallWildAboveTheWindowGoesWithItsSpin) {
    Enter(Theme::TreasuresEgypt);
    // On reel 1 only the top row is wild, so the tall picture reaches down from above the window:
    // the wheel's first cell carries it and the cell in row 0 stays blank. On reel 3 rows 1 and 2
    // are wild, and row 1 carries the picture for both.
    Play(Showing(
        R"([["A", "Q", "J"], ["Wild", "K", "Ten"], ["Ten", "Ten", "K"], ["A", "Wild", "Wild"], ["A", "Q", "J"]])"));
    const auto aboveWindow = Machine()->Reel(1)->ReelWheel()->Cells().front();
    EXPECT_EQ(aboveWindow->Symbol(), SlotSymbol::Wild);
    EXPECT_FALSE(Cell(1, 0)->BaseSpriteRenderer().GetSprite());
    EXPECT_TRUE(Cell(3, 1)->BaseSpriteRenderer().GetSprite());
    EXPECT_FALSE(Cell(3, 2)->BaseSpriteRenderer().GetSprite());

    Play("lose");
    EXPECT_NE(aboveWindow->Symbol(), SlotSymbol::Wild);
}

TEST_F(SlotMachine, WildsConvertOnlyWhenTheMiddleReelHasOne) {
    Enter(Theme::JewelRush);
    Json order =
        Showing(R"([["A", "Q", "J"], ["K", "K", "Ten"], ["Ten", "J", "K"], ["A", "Q", "Q"], ["A", "Q", "J"]])");
    // The landed window holds no wild, only "converted" does. At first its one wild is on the last
    // reel, which must change nothing; adding one on reel 2, the middle, sets the conversion off.
    order["converted"] = order["window"];
    order["converted"][4][0] = "Wild";
    Play(order);
    EXPECT_EQ(Cell(4, 0)->Symbol(), SlotSymbol::A);

    order["converted"][2][1] = "Wild";
    SlotsPlay::Spin(pilot, order);
    pilot.Until("MORE WILDS!");
    StopFrames();
    // Counted from the last reel's stop, the conversion has to fall between 4.5 and 5.5 seconds:
    // the landed symbols still stand at the first look, the converted ones at the second.
    pilot.Wait(4.5);
    EXPECT_EQ(Window(), LastOutcome().window);
    pilot.Wait(1);
    EXPECT_EQ(Window(), LastOutcome().converted);
}

TEST_F(SlotMachine, JackpotSymbolsShowThePrizeOnOffer) {
    Enter(Theme::Fairy);
    Time::SetScale(4);
    Json order =
        Showing(R"([["Minor", "Q", "J"], ["K", "K", "Ten"], ["Ten", "J", "K"], ["A", "Q", "Q"], ["A", "Q", "J"]])");
    const auto textFor = [&](const char* type) {
        order["jackpot"] = type;
        Play(order);
        // An inactive label can still hold a text, so what counts is whether it is on screen.
        const Label text(Cell(0, 0)->GetNode().Get<Node>("instantWinAmountText"));
        return text.ActiveInHierarchy() ? text.Text() : "hidden";
    };
    EXPECT_THAT(textFor("CASH"), testing::MatchesRegex("\\$[0-9]+"));
    EXPECT_THAT(textFor("VIP"), testing::MatchesRegex("1 Day|[37] Days"));
    EXPECT_EQ(textFor("BINGO_P_CARD"), "hidden");
    pilot.Stage(R"({"marketing": {"settings": {"ShouldDisplayCash": false}}})");
    EXPECT_EQ(textFor("CASH"), "hidden");
}

// Its animation hides a VIP cell's days, which come back after it only where the reels may show cash amounts.
TEST_F(SlotMachine, AVipCellsDaysComeBackAfterItsAnimationOnlyWithCashAmountsShown) {
    const struct {
        Theme theme;
        const char* settings;
        bool shownAgain;
    } cases[] = {
        {Theme::Fairy, R"({"ShouldDisplayCash": true, "ShouldDisplayInstantWinDollarSign": true})", true},
        {Theme::SushiRoll, R"({"ShouldDisplayCash": false, "ShouldDisplayInstantWinDollarSign": true})", false},
        {Theme::Fairy, R"({"ShouldDisplayCash": true, "ShouldDisplayInstantWinDollarSign": false})", false},
    };
    for (const auto& [theme, settings, shownAgain] : cases) {
        pilot.Stage({{"marketing", {{"settings", Json::parse(settings)}}}});
        Enter(theme);
        // Set directly, so that the cell can be dressed and animated without a spin: "VIP" with 7
        // must read "7 Days".
        Machine()->jackpotShowType = "VIP";
        Machine()->jackpotShowValue = 7;
        const auto cell = Cell(0, 0);
        const Label days(cell->GetNode().Get<Node>("instantWinAmountText"));
        cell->SetSymbol(SlotSymbol::Minor, true, true);
        EXPECT_TRUE(days.ActiveInHierarchy() && days.Text() == "7 Days") << settings;

        cell->PlayWinAnimation();
        pilot.Wait(1);
        EXPECT_FALSE(days.ActiveInHierarchy()) << settings;
        // Both the jackpot animation and the cell's own are stopped before the second look. The
        // picture must be back in every case, the days only where both settings are true.
        cell->CellAnimation()->StopMinorJackpot();
        cell->StopAnimation();
        pilot.Wait(1);
        EXPECT_EQ(days.ActiveInHierarchy(), shownAgain) << settings;
        EXPECT_TRUE(cell->SpriteObject().ActiveSelf()) << settings;
    }
}

TEST_F(SlotMachine, ASpinWaitsForAPopupAndIsRecordedWithItsDrops) {
    Enter(Theme::Fairy);
    SlotsGameController::HoldIfLoaded(true);
    SlotsPlay::Spin(pilot,
                    Json::parse(R"({"kind": "lines", "drops": {"cur4": 2, "cur10": [{"type": "COLLECTIBLE"}]}})"));
    // A second press while the machine is held must not queue another spin: after the release
    // exactly one is sent and counted.
    SlotsPlay::Spin(pilot);
    pilot.Wait(3);
    EXPECT_THAT(Spins(), testing::IsEmpty());

    SlotsGameController::HoldIfLoaded(false);
    SlotsPlay::Finish(pilot);
    pilot.Wait(2);
    EXPECT_EQ(Spins().size(), 1);
    using testing::HasSubstr;
    // One single event must hold all four texts; four events with one each would not do.
    EXPECT_THAT(pilot.Events(), testing::Contains(testing::AllOf(HasSubstr("slots.spin"), HasSubstr("Regular Win"),
                                                                 HasSubstr("Beginner"), HasSubstr("Collection"))));
    EXPECT_EQ(Preferences::GetInt("SlotsSpinCount"), 1);
}

TEST_F(SlotMachine, EachKindOfJackpotIsRevealedAndPlayGoesOn) {
    Enter(Theme::Fairy);
    const std::vector<Node> screens = Screens();
    Time::SetScale(4);
    for (const std::string type : {"CASH", "VIP", "BINGO_P_CARD"}) {
        SlotsPlay::Spin(pilot, {{"kind", "jackpot"}, {"jackpot", type}});
        pilot.Until("the reveal opens", [] { return static_cast<bool>(CashPrizeRevealOverlay::Exist()); });
        pilot.Until("the spin is over", [&] {
            ClosePopupsBut(screens);
            return !Machine()->IsSpinning();
        });
        EXPECT_TRUE(Machine()->WinningLines().at(0).isJackpot);
        EXPECT_FALSE(Cell(0, 1)->SpriteObject().ActiveSelf()) << "its animation plays in its place";
        EXPECT_THAT(pilot.Events(), testing::Contains(testing::ContainsRegex("slots.spin.*\"" + type + "\"")));
        EXPECT_EQ(Coins(), BackendCoins());
    }
    EXPECT_TRUE(pilot.Backend().CurrentPlayer().vip.endEpoch > 0 && pilot.Backend().CurrentPlayer().tickets > 0);
}

// The backend holds a jackpot's tickets from its reply on, so a refresh of the lists during the reveal brings them.
TEST_F(SlotMachine, GoldenTicketsThatARefreshBroughtDuringTheirRevealCountOnce) {
    Enter(Theme::Fairy);
    const auto bingo = BingoDataManager::Instance();
    const int before = bingo->NumberOfPrizeRoundCards();
    SlotsPlay::Spin(pilot, {{"kind", "jackpot"}, {"jackpot", "BINGO_P_CARD"}});
    pilot.Until("the reveal opens", [] { return static_cast<bool>(CashPrizeRevealOverlay::Exist()); });
    bool refreshed = false;
    // The refresh brings the backend's count, prize included. If the reveal then added the prize
    // again, a player with 2 tickets from it would, for example, see 4.
    bingo->UpdateCardCurrencyValues([&refreshed](bool) { refreshed = true; });
    pilot.Until("the refresh", [&] { return refreshed; });
    ASSERT_TRUE(CashPrizeRevealOverlay::Exist()) << "the refresh came after the reveal";

    pilot.Until("the reveal has ended", [] { return !Machine()->IsInBonusOverlay(); });
    pilot.Wait(2);
    const int tickets = pilot.Backend().CurrentPlayer().tickets;
    EXPECT_GT(tickets, before);
    EXPECT_EQ(bingo->NumberOfPrizeRoundCards(), tickets);
    EXPECT_THAT(pilot.Texts("TopBarHUD.goldenTicketText"),
                testing::ElementsAre(testing::MatchesRegex(fmt::format("{}(/[0-9]+)?", tickets))));
}

TEST_F(SlotMachine, TwoMachinesStandTheirJackpotSymbolsAndAnimationsHigher) {
    const auto heightOf = [](const Node& node) { return node.Position().y; };
    for (const auto& [theme, lift] :
         {std::pair(Theme::WildWest, 1.243f), std::pair(Theme::WitchForest, 1.243f), std::pair(Theme::Fairy, 0.0f)}) {
        Enter(theme);
        Cell(0, 0)->SetSymbol(SlotSymbol::Minor, true, true);
        Cell(1, 0)->SetSymbol(SlotSymbol::Ten, true, true);
        // A plain symbol in the same row of the next reel is the baseline, so the difference is
        // the lift alone.
        const Node minor = Cell(0, 0)->BaseSpriteRenderer();
        const Node ten = Cell(1, 0)->BaseSpriteRenderer();
        EXPECT_NEAR(minor.LocalPosition().y - ten.LocalPosition().y, lift, 0.001) << theme.Name();
        // Each jackpot animation comes to life where the picture stands.
        const std::vector<Node> holders = Cell(0, 0)->CellAnimation()->GetNode().Get<Node>("m_holderParent").Children();
        // Skips the first three holders, the third of which is the wild's. World heights are
        // compared, because the animation and the picture hang under different parents.
        for (size_t holder = 3; holder < holders.size(); ++holder)
            EXPECT_NEAR(heightOf(holders[holder].Child(0)), heightOf(minor), 0.001) << theme.Name() << holder;
    }
}

TEST_F(SlotMachine, OnlyTwoMachinesShowTheirWildsMultiplier) {
    // A shown value of 1 means that the multiplier is not displayed: Easter shows 2 but not 4,
    // SugarLand both 3 and 5, Fairy neither 2 nor 5.
    const struct {
        Theme theme;
        int multiplier;
        int shown;
    } cases[] = {{Theme::Easter, 2, 2}, {Theme::Easter, 4, 1}, {Theme::SugarLand, 3, 3}, {Theme::SugarLand, 5, 5},
                 {Theme::Easter, 1, 1}, {Theme::Fairy, 2, 1},  {Theme::Fairy, 5, 1}};
    for (const auto& [theme, multiplier, shown] : cases) {
        Enter(theme);
        const auto cell = Cell(0, 0);
        cell->SetSymbol(SlotSymbol::Wild, true, true);
        const Node wild = cell->CellAnimation()->GetNode().Get<Node>("m_holderParent").Children()[2].Child(0);
        // The last wild here was multiplied, which must not carry over.
        wild.Set("multiplier", 3);
        cell->SetMultiplier(multiplier);
        cell->PlayWinAnimation();
        pilot.Wait(1);
        EXPECT_TRUE(wild.ActiveInHierarchy()) << theme.Name() << multiplier;
        EXPECT_EQ(wild.Get<int>("multiplier"), shown) << theme.Name() << multiplier;
        cell->CellAnimation()->StopWild();
    }
}

TEST_F(SlotMachine, AJackpotSymbolWithoutAKnownPrizeKeepsItsPicture) {
    Enter(Theme::Fairy);
    const auto cell = Cell(0, 0);
    // Gives the cell a picture to keep: the type "OTHER" must leave the ten standing, where "CASH"
    // replaces it with the jackpot's. The cases share this cell, so their order matters.
    cell->SetSymbol(SlotSymbol::Ten, true, true);
    const Sprite ten = cell->BaseSpriteRenderer().GetSprite();
    const Sprite minor = SpriteStorage::Instance()->m_minorJackpotSprite;
    // Once a prize is known its picture is the base that an unknown one keeps.
    for (const auto& [type, picture] : {std::pair("OTHER", ten), std::pair("CASH", minor), std::pair("", minor)}) {
        Machine()->jackpotShowType = type;
        cell->SetSymbol(SlotSymbol::Minor, true, true);
        EXPECT_EQ(cell->BaseSpriteRenderer().GetSprite(), picture) << type;
    }
}
