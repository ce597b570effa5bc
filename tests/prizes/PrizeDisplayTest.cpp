/*
 * Checks how prizes are worded and drawn, from plain lists of ids and texts up to the overlays
 * that pay them out. PrizeForms turns parsed prizes into items, SpriteStorage words headlines and
 * ranks, and the two display components lay items out in rows, grids and payout tables. The last
 * tests open reward and result overlays in a loaded lobby, tap them, and look at the coins,
 * callbacks or game mode that follow. The fixture loads the lobby before each test.
 */
#include "player/PlayerDataManager.h"
#include "prizes/display/PayoutPrizingDisplay.h"
#include "prizes/display/PrizingDisplay.h"
#include "shell/assets/SpriteStorage.h"
#include "shell/popups/ResultOverlay.h"
#include "shell/popups/RewardOverlay.h"
#include "tests/lobby/main/LobbyTest.h"

namespace {

using PrizeForms::Prizes;
using testing::ElementsAre;

// TICKET is shorthand for a whole JSON object and is swapped in before parsing, so the lists are
// not valid JSON until then.
Prizes Parse(std::string_view list) {
    return FromJsonText<Prizes>(Text::Replace(list, "TICKET", R"({"type": "BINGO_P_CARD"})"));
}

// Joins the items as "id=text" in their own order, so one string checks the ids, texts, order and
// number of items.
std::string Describe(const PrizeForms::Items& items) {
    std::vector<std::string> parts;
    for (const PrizingDisplayData& item : items)
        parts.push_back(item.id + "=" + item.text);
    return Text::Join(parts, ", ");
}

struct PrizeDisplay : LobbyTest {
    void SetUp() override { Load(); }

    /// The texts below a node, in order.
    static std::string Words(const Node& node) {
        // A node that is switched off gives no text of its own, but its children are still
        // visited.
        std::string words = node.Has("text") && node.ActiveSelf() ? Label(node).Text() : "";
        for (const Node& child : node.Children()) {
            words += " ";
            words += Words(child);
            // Trimmed after each child, so children without words leave no double spaces behind.
            words = Text::Trim(words);
        }
        return words;
    }
};

TEST_F(PrizeDisplay, EachFormShowsItsOwnPartsOfAPrize) {
    // Each row lists the prizes and what the four forms make of them. Two prizes of $10 with 3
    // winners each show $20, but the pool counts every winner and shows $60. Items are multiplied
    // in the reward and list too: two tickets for 2 winners make 4, and 12 hours of VIP for 4
    // winners make 48 hours, shown as 2 Days.
    const struct {
        const char *prizes, *top, *reward, *list, *pool;
    } cases[] = {
        {R"([{"cur1": 25.5, "cur3": 500, "cur10": [{"type": "VIP", "metal": "GOLD", "days": 7}]}])",
         "cur1=$25.5, VIP_GOLD=7 Days, cur3=500", "cur1=$25.5, cur10_VIP_GOLD=7 Days, cur3=500",
         "cur1=$25.5, cur10_VIP_GOLD=7 Days, cur3=500", ""},
        {R"([{"cur1": 10, "numWinners": 3}, {"cur1": 10, "numWinners": 3}])", "cur1=$20", "cur1=$20", "cur1=$20",
         "cur1=$60"},
        {R"([{"numWinners": 2, "cur10": [TICKET, TICKET]}])", "BINGO_P_CARD=, BINGO_P_CARD=", "BINGO_P_CARD=x4",
         "BINGO_P_CARD=4", "BINGO_P_CARD=x4"},
        {R"([{"cur10": [TICKET], "cur5": 1250}])", "BINGO_P_CARD=, cur5=1.2K", "BINGO_P_CARD=, cur5=1.25K",
         "BINGO_P_CARD=1, cur5=1.25K", ""},
        {R"([{"numWinners": 4, "cur10": [{"type": "VIP", "metal": "BASE", "hours": 12}]}])", "VIP_BASE=12 Hours",
         "cur10_VIP_BASE=2 Days", "cur10_VIP_BASE=2 Days", "cur10_VIP_BASE=2 Days"},
        {R"([{"cur10": [{"type": "BOOSTER", "booster": 3, "hours": 36}, {"type": "BOOSTER", "hours": 6},
                        {"type": "FREE_SPIN", "spins": 10}, {"type": "FREE_SPIN", "spins": 5}],
              "collectible": {"type": "COLLECTIBLE", "item": {"type": 99}}}])",
         "COLLECTIBLE4=", "COLLECTIBLE4=",
         "cur10_BOOSTER_EXP=6 Hours, cur10_BOOSTER_AUTODAUB=1 Day, cur10_FREE_SPIN=10 Spins", ""},
        // A list with one figure that cannot be read shows none of it, where it showed the rest, short of that one.
        {R"([{"cur1": 5, "numWinners": 3}, {"cur1": 10, "numWinners": "lots"}])", "", "", "", ""},
        {R"([{"cur3": 500, "cur10": [{"type": "VIP", "metal": "GOLD", "days": "lots"}]}])", "", "", "", ""},
        {R"([{"numWinners": 2, "cur10": [{"type": "FREE_SPIN", "spins": -4321}]}])", "", "", "", ""},
        {R"([{"numWinners": 1, "cur3": 500, "xp": 1e39}])", "", "", "", ""},
    };
    // Shows up to two decimals and drops trailing zeros, so 25.5 gives $25.5 and 20 gives $20.
    constexpr auto cash = "${0:0.##}";
    for (const auto& [text, top, reward, list, pool] : cases) {
        const Prizes prizes = Parse(text);
        EXPECT_EQ(Describe(PrizeForms::TopPrize(prizes, cash)), top);
        EXPECT_EQ(Describe(PrizeForms::Reward(prizes, cash)), reward);
        EXPECT_EQ(Describe(PrizeForms::List(prizes, cash)), list);
        EXPECT_EQ(Describe(PrizeForms::Pool(prizes, cash, "all")), pool);
    }
    // The prizes that filled the "all" pool with $60 give nothing for "vip".
    EXPECT_EQ(Describe(PrizeForms::Pool(Parse(cases[1].prizes), cash, "vip")), "");
    Set(R"({"ShouldDisplaySweepstakes": false})");
    // With sweepstakes switched off, the 300 of cur2 is left out. The empty format leaves cur1
    // without a text, but the item itself remains.
    EXPECT_EQ(Describe(PrizeForms::TopPrize({{.cur1 = 5, .cur2 = 300}}, "")), "cur1=");
}

TEST_F(PrizeDisplay, HeadlinesIconsAndRanks) {
    const auto art = SpriteStorage::Instance();
    // The headline takes the largest cash prize, without its cents: 1200.4 beats 50 and reads
    // $1,200. Among VIP items the metal counts before the length, so 7 days of gold beat 30 of
    // silver.
    for (
        const auto& [prizes, headline] : std::initializer_list<std::pair<const char*, const char*>>{
            {R"([{"cur1": 50}, {"cur1": 1200.4}])", "$1,200"},
            {R"([{"cur3": 5000}])", "5K"},
            {R"([{"cur3": 5000, "cur10": []}])", "???"},
            // The largest cannot be known where one cannot be read.
            {R"([{"cur3": "lots"}, {"cur3": 5000}])", "???"},
            {R"([{"cur1": "lots"}, {"cur2": 50}])", "???"},
            {R"([{"cur2": 50, "numWinners": -4321}])", "???"},
            {R"([{"cur10": [TICKET]}, {"cur10": [{"type": "BINGO_S_CARD"}]}])", "Showtime\nCard"},
            {R"([{"cur10": [{"type": "VIP", "metal": "SILVER", "days": 30}, {"type": "VIP", "metal": "GOLD", "days": 7}]}])",
             "7 Days"},
            {R"([{"cur10": [{"type": "VIP", "metal": "GOLD", "hours": 12}]}])", "12 Hours"}})
        EXPECT_EQ(art->GetPrizeText(Parse(prizes)).text, headline);

    for (const int outOfRange : {-1, 4})
        EXPECT_EQ(art->GetCurrencySprite("cur10_VIP", outOfRange), art->m_prizeVIPIcons[0]);
    // The label serves as both input and expected text, since stoi stops at the letters. Numbers
    // ending in 11, 12 or 13 take "th", so 112 gives "112th" although 22 gives "22nd".
    for (const std::string label : {"1st", "2nd", "3rd", "11th", "13th", "22nd", "101st", "112th", "0th", "-1th"})
        EXPECT_EQ(SpriteStorage::GetRankString(std::stoi(label)).text, label);
    EXPECT_EQ(SpriteStorage::GetRankString(2).color.ToHex(), "#A0CBE2FF");
    // The colour belongs to the rank and not to its ending: 21 ends like 1 but is plain white.
    EXPECT_EQ(SpriteStorage::GetRankString(21).color, Color::White());
}

TEST_F(PrizeDisplay, RowsAreKeptBetweenCallsAndStayInStep) {
    const auto row = RequireTemplate("PrizingDisplay").With("spacingWithPluses", true).Instantiate<PrizingDisplay>({});
    row->InitTopPrize({.cur1 = 1, .cur3 = 2, .cur4 = 3}, true);
    EXPECT_EQ(Words(row->GetNode()), "$1 + 2 + 3");
    // Kept to compare by identity later: the row must reuse this very item instead of building a
    // new one.
    const auto first = row->CurrentPrizes().front();
    row->InitTopPrize(PrizeDataModel{.cur3 = 9}, true);
    // Going from three prizes to one and back to two must leave neither an old amount nor a stray
    // plus sign.
    row->InitTopPrize({.cur3 = 8, .cur4 = 7}, true);
    EXPECT_EQ(Words(row->GetNode()), "8 + 7");
    EXPECT_EQ(row->CurrentPrizes().front(), first);

    // The second entry has no prize and gets no row. An entry with a percentage is labelled TOP
    // for the first and NEXT for the one after.
    const Prizes prizes = Parse(R"([{"cur1": 9, "numWinners": 1}, {"numWinners": 2}, {"cur1": 7, "percent": 5},
                                    {"cur1": 6, "percent": 10}, {"cur1": 5}, {"cur1": 4}])");
    const auto table = Instantiate<PayoutPrizingDisplay>({});
    table->InitPayouts(prizes);
    // A second call with the same prizes must refill the rows, not add to them.
    table->InitPayouts(prizes);
    EXPECT_EQ(Words(table->GetNode()), "$9 x1 $7 TOP 5% $6 NEXT 10% $5");
    // The limit counts entries and not rows: the first three include the one without a prize, so
    // two rows remain.
    table->limit = 3;
    table->InitPayouts(prizes);
    EXPECT_EQ(Words(table->GetNode()), "$9 x1 $7 TOP 5%");
}

TEST_F(PrizeDisplay, AShortLastLineStandsUnderTheMiddleOfTheFullOnes) {
    // Five items leave an unfinished last line at each of these widths: one item with 2 columns,
    // two with 3, one with 4.
    for (const int columns : {2, 3, 4}) {
        const auto grid = RequireTemplate("PrizingDisplay").With("columns", columns).Instantiate<PrizingDisplay>({});
        grid->InitPrizeReward({{.cur1 = 1, .cur3 = 2, .cur4 = 3, .cur5 = 4, .xp = 5}}, true);
        pilot.Wait(0.1);
        const auto& items = grid->CurrentPrizes();
        ASSERT_EQ(items.size(), 5u);
        // The middle of a line is halfway between the left edge of its first item and the right
        // edge of its last.
        const auto middle = [&](size_t first, size_t last) {
            return (items[first]->GetNode().WorldBounds().min.x + items[last]->GetNode().WorldBounds().max.x) / 2;
        };
        // Index of the last line's first item: with 3 columns 5 - 2 = 3, so that line holds items
        // 3 and 4.
        const size_t lastLine = 5 - 5 % columns;
        EXPECT_NEAR(middle(lastLine, 4), middle(0, columns - 1), 0.01) << columns << " columns";
        // World y grows upwards, so a lower line has its top edge below the bottom edge of the
        // first.
        EXPECT_LT(items[lastLine]->GetNode().WorldBounds().max.y, items[0]->GetNode().WorldBounds().min.y);
    }
}

TEST_F(PrizeDisplay, RewardsTakeTurnsAndNoneIsLostOrPaidTwice) {
    const auto player = PlayerDataManager::Instance();
    // The balance is taken beforehand, so the sums below hold whatever the player starts with.
    const uint64_t coins = player->Coins();
    std::vector<int> confirmed;
    // Returns the handle that Replace needs later. The callback keeps the amount asked for at
    // opening, not what is paid in the end.
    const auto open = [&](int amount) {
        return RewardOverlay::Instance()->Open({.cur3 = amount}, "CLAIM",
                                               "YOUR REWARD:", [&, amount] { confirmed.push_back(amount); });
    };
    const auto first = open(1);
    const auto second = open(20);
    open(300);
    pilot.Tap("CLAIM");
    // A second tap straight after the first must find nothing to press, or the next reward would
    // be claimed unseen.
    EXPECT_FALSE(pilot.TryTap("CLAIM"));
    // The first reward is already claimed and can no longer be changed. The second is still open
    // and grows from 20 to 40, which makes 1 + 40 = 41 coins after its claim.
    EXPECT_FALSE(RewardOverlay::Exist()->Replace(first, {.cur3 = 2}));
    EXPECT_TRUE(RewardOverlay::Exist()->Replace(second, {.cur3 = 40}));
    pilot.Tap("CLAIM");
    EXPECT_EQ(player->Coins(), coins + 41);

    // Closing the overlay pays the reward still waiting: 41 + 300 = 341.
    RewardOverlay::Exist()->Close();
    pilot.UntilGone("RewardOverlay");
    EXPECT_EQ(player->Coins(), coins + 341);
    // The second callback reports 20 although 40 were paid, because it captured its amount when
    // the reward was opened.
    EXPECT_THAT(confirmed, ElementsAre(1, 20, 300));
}

TEST_F(PrizeDisplay, ARewardNamesOneOfAKindInTheSingular) {
    const Cur10DataModel ticket{.type = "BINGO_P_CARD"};
    const struct {
        int amount;
        std::vector<std::string> names;
    } cases[] = {{1, {"Entry", "Coin", "Diamond", "Point", "Golden Ticket", "Free Spin"}},
                 {2, {"Entries", "Coins", "Diamonds", "Points", "Golden Tickets", "Free Spins"}}};
    for (const auto& [amount, names] : cases) {
        PrizeDataModel prize{.cur2 = amount, .cur3 = amount, .cur4 = amount, .cur5 = amount};
        // Tickets are counted as separate items, so one is added per count, while free spins are a
        // single item that carries its number.
        for (int count = 0; count < amount; ++count)
            prize.AddCur10(ticket);
        prize.AddCur10({.type = "FREE_SPIN", .spins = amount});
        RewardOverlay::Instance()->Open(prize, "CLAIM", "YOUR REWARD:");
        pilot.Wait(1);
        // Contains compares whole texts, so "Coins" on the screen does not pass for "Coin".
        for (const std::string& name : names)
            EXPECT_THAT(pilot.Texts(), testing::Contains(name)) << amount;
        RewardOverlay::Exist()->Close();
        pilot.UntilGone("RewardOverlay");
    }
}

TEST_F(PrizeDisplay, FreeSpinsLeadToTheirMachineIfThereIsOne) {
    const auto claim = [&](int theme) {
        const Cur10DataModel spins{.type = "FREE_SPIN", .spins = 5, .theme = theme, .tier = 1};
        RewardOverlay::Instance()->Open(PrizeDataModel().AddCur10(spins), "CLAIM", "YOUR REWARD:");
        pilot.Tap("CLAIM");
        pilot.UntilGone("RewardOverlay");
    };
    // No machine has theme 99, so the claim only closes the overlay and the game mode stays at
    // Standby.
    claim(99);
    EXPECT_EQ(Profile::GetGameMode(), GameMode::Standby);
    claim(Theme::SushiRoll.Value());
    UntilPlaying(Theme::SushiRoll);
    // The tier of the free spins becomes the bet category of the machine they open.
    EXPECT_EQ(Profile::GetBetCategory(), 1);
}

TEST_F(PrizeDisplay, AResultGoesByItselfUnlessItOffersToDouble) {
    PlayerDataManager::Instance()->SetVIPMetal(VIPType::NONE);
    PlayerDataManager::Instance()->SetVIPExpirationDate(DateTime::MaxValue());
    ResultOverlay::Instance()->Open("Bonus", "Well done", 4);
    EXPECT_EQ(Node(ResultOverlay::Exist().Get(), "m_titleText").Get<std::string>("material"), "gold");
    // Nothing is tapped here, so the overlay has to leave by itself.
    pilot.UntilGone("ResultOverlay");

    int doubled = 0;
    ResultOverlay::Instance()->Open("Bonus", "", 4, true, [&] { ++doubled; });
    // With an offer to double, the overlay must still be there after a second. The button works
    // once, so a quick second tap cannot double again.
    pilot.Wait(1);
    pilot.Tap("DOUBLE IT!");
    EXPECT_FALSE(pilot.TryTap("DOUBLE IT!"));
    EXPECT_EQ(doubled, 1);
}

} // namespace
