/*
 * Feeds tournament records to the data manager and the rules, and checks what they list, rank and
 * show as prizes. Lists go in through InitTournaments and are read back as titles, or as player
 * ids for leaderboards, so that a mismatch prints readable names. Many cases stage a remote
 * setting or move the clock and then ask again, so the order of staging, storing and reading
 * matters. The later tests parse records from JSON with values that cannot be read, which must
 * leave a tournament unlisted or a sum unknown.
 */
#include "core/Format.h"
#include "engine/world/Clock.h"
#include "player/PlayerDataManager.h"
#include "tests/support/AppTest.h"
#include "tournaments/TournamentDataManager.h"
#include "tournaments/TournamentRules.h"

using testing::ElementsAre;
using Tournament = TournamentDataManager::Tournament;

namespace {

// The epochs are Unix milliseconds, and a pCard above 0 makes the entry one paid with a ticket.
// The defaults therefore give a free tournament without dates.
Tournament Race(std::string title, std::vector<PrizeDataModel> tier1, int64_t startEpoch = 0, int64_t endEpoch = 0,
                int pCard = 0) {
    return std::make_shared<ActiveTournamentDataModel>(ActiveTournamentDataModel{.title = std::move(title),
                                                                                 .startEpoch = startEpoch,
                                                                                 .endEpoch = endEpoch,
                                                                                 .tier1Prize = std::move(tier1),
                                                                                 .buyIn = {{.pCard = pCard}}});
}

std::vector<std::string> Titles(const std::vector<Tournament>& tournaments) {
    std::vector<std::string> titles;
    for (const Tournament& tournament : tournaments)
        titles.push_back(tournament->title);
    return titles;
}

TournamentRankingItemDataModel Row(std::string playerId, int rank) {
    return {.playerId = std::move(playerId), .rank = rank};
}

std::vector<std::string> Players(const std::vector<TournamentRankingItemDataModel>& rows) {
    std::vector<std::string> ids;
    for (const auto& row : rows)
        ids.push_back(row.playerId);
    return ids;
}

} // namespace

class TournamentRecordsTest : public AppTest {
protected:
    // The player's id is set here to the same "me" that the ranking test gives the player's own
    // row.
    void SetUp() override {
        PlayerDataManager::Create();
        PlayerDataManager::Instance()->SetPlayerId("me");
        TournamentDataManager::Create();
    }

    static Weak<TournamentDataManager> Manager() { return TournamentDataManager::Instance(); }
};

TEST_F(TournamentRecordsTest, ListsSplitByStartAndCashKeepsTheServersOrderAmongEquals) {
    const int64_t now = Clock::UtcNow().ToUnixMilliseconds();
    const int64_t hour = 3'600'000;
    const std::vector<PrizeDataModel> cash = {{.numWinners = 1, .cur1 = 5}};
    const std::vector<PrizeDataModel> coins = {{.numWinners = 1, .cur3 = 500}};
    // The first list holds the active tournaments, the second those coming soon. Both are given
    // out of time order, so that a sorted result can be told from an untouched one.
    Manager()->InitTournaments({Race("late cash", cash, 0, now + 2 * hour), Race("coins", coins, now - hour),
                                Race("early cash", cash, now - hour, now + hour),
                                Race("tied cash", cash, 0, now + 2 * hour)},
                               {Race("soon cash", cash, now + 2 * hour), Race("sooner cash", cash, now + hour)});

    EXPECT_THAT(Titles(Manager()->GetActiveTournaments()),
                ElementsAre("late cash", "coins", "early cash", "tied cash"));
    // Sorted by end: "early cash" ends in one hour, the other two in two hours. Those two tie, so
    // "late cash" stays ahead of "tied cash" as it was sent. "coins" pays only cur3 and drops out.
    EXPECT_THAT(Titles(Manager()->GetActiveCashTournaments()), ElementsAre("early cash", "late cash", "tied cash"));
    EXPECT_THAT(Titles(Manager()->GetComingSoonTournaments()), ElementsAre("soon cash", "sooner cash"));
    // These are sorted by start, one hour from now before two, while the full list above keeps the
    // order it was given.
    EXPECT_THAT(Titles(Manager()->GetComingSoonCashTournaments()), ElementsAre("sooner cash", "soon cash"));
}

TEST_F(TournamentRecordsTest, TicketEntriesGoOnlyWhenTheirSwitchIsOff) {
    const auto store = [] {
        Manager()->InitTournaments({Race("ticket", {}, 0, 0, 1), Race("free", {})}, {Race("ticket soon", {}, 0, 0, 2)});
        return Titles(Manager()->tournaments);
    };
    // The stored list joins both arguments, the active ones first. With no switch staged, ticket
    // entries stay in.
    EXPECT_THAT(store(), ElementsAre("ticket", "free", "ticket soon"));
    pilot.Stage(R"({"marketing": {"settings": {"ShouldDisplayGoldenTicketEntryGames": false}}})");
    // Both ticket entries go, the active one and the one coming soon, whether they cost one ticket
    // or two.
    EXPECT_THAT(store(), ElementsAre("free"));
}

// Its entry would ask for a sum that is not known, or pass for free.
TEST_F(TournamentRecordsTest, OneWhosePriceCannotBeReadIsNotOffered) {
    // 18446744073709551616 is 2^64, one more than an unsigned 64-bit integer holds. 4294967297 is
    // 2^32 + 1, which would pass for a price of 1 if it were cut to 32 bits. The last row shows
    // that several readable currencies together are fine.
    const std::pair<const char*, bool> prices[] = {
        {R"({"cur3": "lots"})", false},     {R"({"cur3": 18446744073709551616.0})", false},
        {R"({"cur4": 4294967297})", false}, {R"({"cur4": -5})", false},
        {R"({"pCard": true})", false},      {R"({"cur3": 25000, "cur4": 10, "pCard": 1})", true},
    };
    for (const auto& [price, offered] : prices) {
        // Format turns each doubled brace into a single one and puts the price in place of {0}.
        const auto paid = std::make_shared<ActiveTournamentDataModel>(
            FromJsonText<ActiveTournamentDataModel>(Format(R"({{"title": "paid", "buyIn": [{0}]}})", price)));
        // The free one must survive every round, which shows that a bad price removes its own
        // tournament and not the whole list.
        Manager()->InitTournaments({paid, Race("free", {})}, {});
        const std::vector<std::string> kept =
            offered ? std::vector<std::string>{"paid", "free"} : std::vector<std::string>{"free"};
        EXPECT_EQ(Titles(Manager()->tournaments), kept) << price;
    }
}

TEST_F(TournamentRecordsTest, ARemoteThresholdHoldsEvenAfterItIsGone) {
    // Nothing has been stored yet, so a refresh is due at once.
    EXPECT_TRUE(Manager()->TournamentsNeedsRefresh());
    Manager()->InitTournaments({Race("one", {})}, {});
    EXPECT_FALSE(Manager()->TournamentsNeedsRefresh());
    pilot.Wait(59);
    EXPECT_FALSE(Manager()->TournamentsNeedsRefresh());
    // The age is now 60.5 seconds. The list was fresh at 59, so the limit in force without a
    // remote value lies between the two.
    pilot.Wait(1.5);
    EXPECT_TRUE(Manager()->TournamentsNeedsRefresh());

    pilot.Stage(R"({"marketing": {"settings": {"DataRefreshThresholds_tournament_rounds": 600}}})");
    // The same list turns fresh again without being stored anew: the threshold is looked up when
    // the question is asked, not when the list is stored.
    EXPECT_FALSE(Manager()->TournamentsNeedsRefresh());
    pilot.Stage(R"({"marketing": {"settings": {"DataRefreshThresholds_tournament_rounds": null}}})");
    // At over 60 seconds old, the list would be stale again under the earlier limit, so this
    // answer shows that 600 still holds.
    EXPECT_FALSE(Manager()->TournamentsNeedsRefresh());

    // No built-in value: the history is stale at every look.
    Manager()->InitTournamentHistory({{}});
    EXPECT_TRUE(Manager()->TournamentHistoryNeedsRefresh());
}

TEST_F(TournamentRecordsTest, ThePlayersOwnRowTakesItsPlaceOrComesLast) {
    const std::vector leaders = {Row("a", 1), Row("b", 2), Row("c", 3), Row("d", 4)};
    const auto rankings = [&](std::optional<TournamentRankingItemDataModel> own,
                              std::vector<TournamentRankingItemDataModel> rows) {
        return Players(
            TournamentRankingDataModel{.currentPlayersData = std::move(own), .leaders = std::move(rows)}.GetRankings());
    };
    // A rank within the table replaces the row at that position: rank 3 takes the place of "c",
    // and the table stays four rows long.
    EXPECT_THAT(rankings(Row("me", 3), leaders), ElementsAre("a", "b", "me", "d"));
    // Ranks 0 and -1 name no place and 5 lies past the four rows, so the own row is added at the
    // end and no leader is lost.
    for (const int rank : {0, -1, 5})
        EXPECT_THAT(rankings(Row("me", rank), leaders), ElementsAre("a", "b", "c", "d", "me")) << rank;
    // The leaders already hold the player's row, so the player is neither added a second time nor
    // put over "a", even though the own row claims rank 1.
    EXPECT_THAT(rankings(Row("me", 1), {Row("a", 1), Row("me", 2)}), ElementsAre("a", "me"));
    EXPECT_THAT(rankings(std::nullopt, leaders), ElementsAre("a", "b", "c", "d"));

    Manager()->InitTournamentLeaderboards({{.tournamentId = "x-1-2-3-4", .leaders = leaders}});
    EXPECT_THAT(Players(Manager()->GetTournamentLeaderboardFromTournamentId("x-1-2-3-4").GetRankings()),
                ElementsAre("a", "b", "c", "d"));
    // The lookup wants the whole id. One that is only the beginning of a stored id finds nothing,
    // and the result is an empty leaderboard that can still be asked for its rankings.
    EXPECT_THAT(Manager()->GetTournamentLeaderboardFromTournamentId("x-1-2-3").GetRankings(), testing::IsEmpty());
}

TEST_F(TournamentRecordsTest, IdsShortCodesAndGrowingPoolsReadAsOnTheCards) {
    const auto withoutGame = [](std::string id) {
        return ActiveTournamentDataModel{.tournamentId = std::move(id)}.GetTournamentIdWithoutGame();
    };
    // Only a sixth part is cut off; an id of five parts comes back unchanged.
    EXPECT_EQ(withoutGame("a-b-c-d-e-f"), "a-b-c-d-e");
    EXPECT_EQ(withoutGame("a-b-c-d-e"), "a-b-c-d-e");

    EXPECT_EQ(TournamentDataManager::GetTournamentTypeTitle("GIANT"), "Giant");
    // The code with its letters swapped must give the same title as the correct spelling.
    EXPECT_EQ(TournamentDataManager::GetTournamentTypeTitle("GAINT_TOURNAMENT"), "Giant");
    EXPECT_EQ(TournamentDataManager::GetTournamentTypeTitle("EASTER"), "Holiday");
    EXPECT_EQ(TournamentDataManager::GetTournamentTypeTitle("daily"), "Special");

    const ActiveTournamentDataModel pool{.tier1Prize = {{.numWinners = 1, .cur1 = 100}, {.numWinners = 5, .cur1 = 10}},
                                         .perMinuteIntervalIncreaseValue = 0.5f};
    Manager()->InitTournaments({}, {});
    // Cash times winners over the rows: 1 x 100 + 5 x 10 = 150, with no growth yet.
    EXPECT_FLOAT_EQ(Manager()->GetProgressivePrizePool(pool).value(), 150);
    pilot.Stage(R"({"clock": {"skipMinutes": 30}})");
    // Thirty minutes at 0.5 a minute add 15 to the pool as a whole, not to each winner's share.
    EXPECT_FLOAT_EQ(Manager()->GetProgressivePrizePool(pool).value(), 165);
    // Places count from 0, so this is the second row. It gets the full growth as well: 10 + 15 =
    // 25.
    EXPECT_FLOAT_EQ(Manager()->GetProgressivePrize(pool, 1).value(), 25);
    // The text carries three decimals, the last of them raised, and sets the digits at a fixed
    // width on either side of the point.
    EXPECT_EQ(Manager()->GetProgressivePrizePoolString(pool),
              "<mspace=0.65em>$165</mspace>.<mspace=0.65em>00<sup>0</sup></mspace>");

    // A pool of which one place's cash cannot be read names no cash, neither the pool nor that place.
    ActiveTournamentDataModel spoilt = pool;
    spoilt.tier1Prize[1].cur1 = Amount<float>::Unreadable();
    EXPECT_EQ(Manager()->GetProgressivePrizePool(spoilt), std::nullopt);
    EXPECT_EQ(Manager()->GetProgressivePrizePoolString(spoilt), "");
    EXPECT_EQ(Manager()->GetProgressivePrizeString(spoilt, 1), "");
    // The first row's cash can still be read, so its own prize stays known, 100 + 15 = 115,
    // although the pool is not.
    EXPECT_FLOAT_EQ(Manager()->GetProgressivePrize(spoilt, 0).value(), 115);
}

// What a tournament plays for is not known where one of its prizes cannot be read whole: it is not listed, where it
// was listed as one that pays no cash, with its entries in place of its cash.
TEST_F(TournamentRecordsTest, OneWhosePrizesCannotBeReadWholeIsNotListed) {
    // Each table spoils one thing: a cash sum, a winner count, an amount past a float's range such
    // as 1e39, a nested field, the second tier or the growth. The first also has a readable row,
    // which must not save the record.
    const char* tables[] = {
        R"("tier1Prize": [{"numWinners": 1, "cur1": "lots"}, {"numWinners": 2, "cur2": 50}])",
        R"("tier1Prize": [{"numWinners": "lots", "cur1": 5}])",
        R"("tier1Prize": [{"numWinners": -4321, "cur1": 5}])",
        R"("tier1Prize": [{"numWinners": 1, "xp": 1e39}])",
        R"("tier1Prize": [{"numWinners": 1, "cur10": [{"type": "VIP", "metal": "GOLD", "days": "lots"}]}])",
        R"("tier2Prize": [{"numWinners": 1, "cur3": 100, "percent": -4321}])",
        R"("isProgressive": true, "perMinuteIntervalIncreaseValue": 1e39, "tier1Prize": [{"numWinners": 1, "cur1": 5}])",
    };
    for (const char* table : tables) {
        const auto spoilt = std::make_shared<ActiveTournamentDataModel>(
            FromJsonText<ActiveTournamentDataModel>(Format(R"({{"title": "spoilt", {0}}})", table)));
        Manager()->InitTournaments({spoilt, Race("whole", {{.numWinners = 1, .cur1 = 5}})}, {});
        EXPECT_THAT(Titles(Manager()->tournaments), ElementsAre("whole")) << table;
        // The lobby's own filter gets the record directly, so it has to refuse it without the
        // manager's help.
        EXPECT_THAT(Titles(TournamentRules::ForLobby({spoilt})), testing::IsEmpty()) << table;
    }
    // Cash that cannot be read may be the largest: it counts as cash, of which the headline shows nothing.
    const auto spoilt = FromJsonText<ActiveTournamentDataModel>(
        R"({"tier1Prize": [{"numWinners": 1, "cur1": "lots"}, {"numWinners": 1, "cur2": 50}]})");
    EXPECT_TRUE(TournamentRules::PaysCash(spoilt.tier1Prize));
    // The headline itself exists, only its text is empty. The readable cur2 of the second row does
    // not step in for the unknown cash.
    EXPECT_EQ(TournamentRules::HeadlineOf(spoilt).value().value, "");
}

// A pool is its rows' cash times their winners, checked: one row whose count cannot be read, or a product past a
// float, leaves no pool to show, where it showed short of that row or below zero.
TEST_F(TournamentRecordsTest, APoolIsKnownOnlyWhereEveryRowOfItsTableIs) {
    // The first table gives 1 x 5 + 3 x 1 + 10 x 1 = 18. A fractional count such as 1.5 is not
    // rounded but makes the pool unknown. An empty table is a known pool of 0, which is not the
    // same as no value.
    const std::pair<const char*, std::optional<float>> pools[] = {
        {R"([{"numWinners": 1, "cur1": 5}, {"numWinners": 3, "cur1": 1}, {"numWinners": 10, "cur1": 1}])", 18.f},
        {R"([{"numWinners": 1, "cur1": 5}, {"numWinners": "lots", "cur1": 1}, {"numWinners": 10, "cur1": 1}])",
         std::nullopt},
        {R"([{"numWinners": 1, "cur1": 5}, {"numWinners": -4321, "cur1": 1}])", std::nullopt},
        {R"([{"numWinners": 1.5, "cur1": 5}])", std::nullopt},
        {R"([{"numWinners": 2147483647, "cur1": 3e38}])", std::nullopt},
        {"[]", 0.f},
    };
    for (const auto& [table, pool] : pools) {
        const auto prizes = FromJsonText<std::vector<PrizeDataModel>>(table);
        EXPECT_EQ(TournamentRules::CashPool(prizes), pool) << table;
    }
    const auto counted = FromJsonText<std::vector<PrizeDataModel>>(R"([{"numWinners": 2}, {"numWinners": "lots"}])");
    EXPECT_EQ(TournamentRules::Places(counted), std::nullopt);
    // Place 3 lies past the first row's two winners, and the next row's extent is unknown, so the
    // lookup gives a prize without a winner count instead of guessing that row.
    EXPECT_FALSE(TournamentRules::PrizeAtPlace(counted, 3).numWinners.Given());
}

// A growth that cannot be read, or that passes what the pool's text holds, leaves the growing pool unknown, where it
// read as "$-9223372036854775.-80-8".
TEST_F(TournamentRecordsTest, APoolThatGrowsByWhatCannotBeReadShowsNothing) {
    Manager()->InitTournaments({}, {});
    pilot.Stage(R"({"clock": {"skipMinutes": 30}})");
    // 1e39 does not fit a float at all. 3e38 does, but thirty minutes of it make 9e39, which does
    // not. The negative growth is refused too, although the pool's own 100 is readable.
    for (const char* growth : {R"("lots")", "1e39", "-4321", "3e38"}) {
        const auto growing = FromJsonText<ActiveTournamentDataModel>(Format(
            R"({{"isProgressive": true, "perMinuteIntervalIncreaseValue": {0},
                 "tier1Prize": [{{"numWinners": 1, "cur1": 100}}]}})",
            growth));
        EXPECT_EQ(Manager()->GetProgressivePrizePool(growing), std::nullopt) << growth;
        EXPECT_EQ(Manager()->GetProgressivePrizePoolString(growing), "") << growth;
        EXPECT_EQ(Manager()->GetProgressivePrizeString(growing, 0), "") << growth;
        EXPECT_EQ(TournamentRules::HeadlineOf(growing).value().value, "") << growth;
    }
}
