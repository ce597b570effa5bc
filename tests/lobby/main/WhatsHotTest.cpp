/*
 * Feeds a hand-built Offer to the functions that make the lobby's cards and compares the result as
 * one line of text. Names turns each card into a word through Namer, so order, highlight and
 * position are checked together. No test here calls Load; settings are staged with Set where they
 * matter. The tests change the fixture's offer step by step, so each expectation rests on the
 * changes above it.
 */
#include "lobby/main/WhatsHot.h"

#include "engine/world/Clock.h"
#include "services/engagement/EngagementManager.h"
#include "tests/lobby/main/LobbyTest.h"

using namespace WhatsHot;

namespace {

std::shared_ptr<BingoItemDataModel> Round(const char* name, const char* buttonStatus = "PLAY") {
    return std::make_shared<BingoItemDataModel>(BingoItemDataModel{.title = name, .buttonStatus = buttonStatus});
}

std::shared_ptr<BingoTournamentItemDataModel> Contest(const char* name, bool golden) {
    return std::make_shared<BingoTournamentItemDataModel>(
        BingoTournamentItemDataModel{.title = name, .requiresGoldenTicket = golden});
}

// A single winner takes the cash, so the pool equals it. Times are Unix milliseconds, and the
// default start of 0 means the race has long begun.
Tournament Race(const char* name, float cash = 10, int64_t endEpoch = 0, int64_t startEpoch = 0) {
    return std::make_shared<ActiveTournamentDataModel>(
        ActiveTournamentDataModel{.title = name,
                                  .startEpoch = startEpoch,
                                  .endEpoch = endEpoch,
                                  .tier1Prize = {{.numWinners = 1, .cur1 = cash}}});
}

// std::visit needs an answer for each kind of content a card can hold, so a new kind needs an
// overload here before Names compiles.
struct Namer {
    std::string operator()(const Machine& machine) const { return "F" + std::to_string(machine.tier.Number().value()); }
    // A round played within a tournament reads as both titles, such as "live+golden"; a round on
    // its own gives its title only.
    std::string operator()(const Bingo& game) const {
        return game.round->title + (game.tournament ? "+" + game.tournament->title : "");
    }
    std::string operator()(const Tournament& game) const { return game->title; }
    std::string operator()(const SweepstakesDataModel& sweepstakes) const { return sweepstakes.gameId; }
    std::string operator()(const Rotation& rotation) const {
        return "rotating" + (rotation.shownApart ? "-without-" + *rotation.shownApart : "");
    }
    std::string operator()(const BroadcastsDataModel&) const { return "broadcast"; }
    std::string operator()(const FeaturedDataModel&) const { return "banner"; }
};

/// A star marks what the tutorial points at, and "@" a position.
std::string Names(const std::vector<Card>& cards) {
    std::vector<std::string> names;
    names.reserve(cards.size());
    // A negative position is left out, so a name without "@" means the card has no fixed place. A
    // highlighted tier 0 machine at position 3 would read "F0*@3".
    for (const Card& card : cards)
        names.push_back(std::visit(Namer(), card.content) + (card.highlight ? "*" : "") +
                        (card.position >= 0 ? "@" + std::to_string(card.position) : ""));
    return Text::Join(names, " ");
}

class WhatsHotTest : public LobbyTest {
protected:
    void SetUp() override { EngagementManager::Instance(); }

    Offer offer{.featuredSlots = {{.tier = 0, .theme = "SushiRoll"},
                                  {.tier = 1, .theme = "Fairy"},
                                  {.tier = 2, .theme = "Zeus"}},
                .liveRound = Round("live"),
                .running = {Race("running")},
                .comingSoon = {Race("soon")}};
};

TEST_F(WhatsHotTest, WhatCanBePlayedNowComesFirst) {
    // The machine of the player's tier leads and is highlighted. One other machine stands between
    // what is open and what is still to come, and the last one closes the list: F1 then F2 here,
    // F2 then F0 at tier 1, F1 then F0 at tier 2.
    EXPECT_EQ(Names(GameCards(offer)), "F0* running* live* F1 soon F2");
    offer.playerTier = 1;
    // The button status decides the place: this round is not open yet and goes next to the coming
    // tournament, while the prize round keeps "PLAY" and goes ahead of the running ones.
    offer.showdown = Round("showdown", "COMING_SOON");
    offer.prizeRound = Round("prize");
    EXPECT_EQ(Names(GameCards(offer)), "F1* prize* running* live* F2 showdown soon F0");
    offer.playerTier = 2;
    // Each contest gets its own card with the live round. As one of them needs no golden ticket,
    // the bare "live" card goes; with ticketed contests alone it stays, as the next test shows.
    offer.bingoTournaments = {Contest("golden", true), Contest("free", false)};
    EXPECT_EQ(Names(GameCards(offer)), "F2* prize* running* live+golden* live+free* F1 showdown soon F0");
    // The player is still at tier 2, so the tier 0 machine that remains is not highlighted and
    // goes last.
    offer.featuredSlots.resize(1);
    EXPECT_EQ(Names(GameCards(offer)), "prize* running* live+golden* live+free* showdown soon F0");
    offer.featuredSlots[0].theme = "";
    EXPECT_EQ(Names(GameCards(offer)), "prize* running* live+golden* live+free* showdown soon")
        << "no machine, no card";
}

TEST_F(WhatsHotTest, EachSettingTakesItsCardsAway) {
    offer.bingoTournaments = {Contest("golden", true)};
    // This buy-in gives the third step a card to take: "soon" goes there, while "live+golden"
    // stays.
    offer.comingSoon.front()->buyIn = {{.pCard = 1}};
    // Settings pile up from step to step, so the order of the rows matters: "live" goes in the
    // second step and stays away in the later ones, though their own settings do not mention it.
    const std::pair<const char*, const char*> steps[] = {
        {"{}", "F0* running* live* live+golden* F1 soon F2"},
        {R"({"ShouldHaveIWBingoItemIfOnlyGTTournament": false})", "F0* running* live+golden* F1 soon F2"},
        {R"({"ShouldDisplayGoldenTicketEntryGames": false})", "F0* running* live+golden* F1 F2"},
        {R"({"ShouldDisplayLowerInstantWinTiers": false})", "F0* running* live+golden*"},
        {R"({"ShouldDisplayTournaments": false})", "F0* live+golden*"},
        {R"({"ShouldDisplayInstantWin": false})", "live+golden*"},
    };
    for (const auto& [settings, expected] : steps) {
        Set(settings);
        EXPECT_EQ(Names(GameCards(offer)), expected) << settings;
    }
}

TEST_F(WhatsHotTest, SortedTournamentsGoByStartThenCashThenEnd) {
    const int64_t tomorrow = Clock::UtcNow().AddDays(1).ToUnixMilliseconds();
    // "rich" leads with 80. "early" and "late" tie at 50, so the nearer end decides, 2 before 9.
    // "unstarted" has the largest prize, 900, but starts tomorrow and therefore goes behind even
    // the cashless race.
    offer.running = {Race("unstarted", 900, 1, tomorrow), Race("cashless", 0), Race("late", 50, 9),
                     Race("early", 50, 2), Race("rich", 80, 99)};
    // Coming tournaments follow the running ones and keep the order given: "poor" with 1 stays
    // ahead of "better" with 2.
    offer.comingSoon = {Race("poor", 1), Race("better", 2)};
    Set(R"({"SortActiveTournaments": true})");
    // The function lists tournaments, not cards, so they are wrapped to be named by the same code.
    std::vector<Card> cards;
    for (const Tournament& tournament : ListedTournaments(offer))
        cards.push_back({tournament});
    EXPECT_EQ(Names(cards), "rich early late cashless unstarted poor better");
}

TEST_F(WhatsHotTest, SweepstakesTheBroadcastAndBannersTakeTheirPositions) {
    offer.sweepstakes = {{.gameId = "daily"}, {.gameId = "giant"}};
    // Several sweepstakes share one rotating card, so two records give a single name.
    EXPECT_EQ(Names(PlacedCards(offer)), "rotating@0");
    // The giant now gets a card of its own at 0. The rotating card leaves it out and moves on to
    // 1.
    offer.giant = offer.sweepstakes.back();
    offer.broadcast.emplace();
    // Only a readable priority of 0 or more becomes a position: 4 gives "banner@4", while -1 and
    // the unreadable figure give a banner without a place.
    offer.carousel = {{.priority = -1}, {.priority = 4}, {.priority = SignedFigure<int>::Unreadable()}};
    EXPECT_EQ(Names(PlacedCards(offer)), "giant@0 rotating-without-giant@1 broadcast@0 banner banner@4 banner");
    // A negative index leaves the giant without a position, and the rotating card moves up from 1
    // to 0.
    Set(R"({"GiantSweepstakesOrderIndex": -1})");
    EXPECT_EQ(Names(PlacedCards(offer)), "giant rotating-without-giant@0 broadcast@0 banner banner@4 banner");
    // Only the giant is left in the list, and as it is shown apart there is nothing to rotate.
    offer.sweepstakes.erase(offer.sweepstakes.begin());
    EXPECT_EQ(Names(PlacedCards(offer)), "giant broadcast@0 banner banner@4 banner") << "no banner for the giant alone";
    Set(R"({"ShouldDisplaySweepstakes": false})");
    EXPECT_EQ(Names(PlacedCards(offer)), "broadcast@0 banner banner@4 banner");
}

TEST_F(WhatsHotTest, OnlyATournamentsPoolLosesItsCents) {
    offer.liveRound->tier1Prize = {{.numWinners = 1, .cur1 = 100.5f}};
    const auto contest = Contest("contest", false);
    // 2 x 50 + 2 x 50 makes 200. That pool replaces the round's own 100.5 and is not added to it.
    contest->tier1Prize = {{.numWinners = 2, .cur1 = 50}, {.numWinners = 2, .cur1 = 50}};
    EXPECT_EQ(WinValue({Race("race", 100.9f)}), 100);
    EXPECT_EQ(WinValue({Bingo{offer.liveRound}}), 100.5f);
    EXPECT_EQ(WinValue({Bingo{offer.liveRound, contest}}), 200);
    // Neither a round nor a contest is set here, so the null round must not be read.
    EXPECT_EQ(WinValue({Bingo{}}), 0);
}

TEST_F(WhatsHotTest, RenewedBingoCardsKeepTheirRoles) {
    const auto renewed = [&] {
        std::vector<std::string> names;
        // The answer has one entry for each role asked for, in the same order. A null entry
        // becomes a dash, which keeps the other games in their places.
        for (const auto& game :
             RenewBingoCards(offer, {"BINGO_SHOWDOWN", "BINGO_SHOWDOWN_QUALIFIER", "", "BINGO_PRIZE_ROUND_QUALIFIER",
                                     "BINGO_SHOWDOWN_MEGA_QUALIFIER"}))
            names.push_back(game ? Namer()(*game) : "-");
        return Text::Join(names, " ");
    };
    offer.showdown = Round("showdown");
    // With ticketed contests alone, the three qualifiers get the bare round, then the first
    // contest, then the second.
    offer.bingoTournaments = {Contest("first", true), Contest("second", true)};
    EXPECT_EQ(renewed(), "showdown live - live+first live+second");
    // Now that one contest is free, the contests are handed out from the first qualifier on. Two
    // contests do not reach the third qualifier, so it falls back to the bare round.
    offer.bingoTournaments.front()->requiresGoldenTicket = false;
    EXPECT_EQ(renewed(), "showdown live+first - live+second live");
}

} // namespace
