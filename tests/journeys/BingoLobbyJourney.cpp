/*
 * Covers the way from the bingo lobby into a round: the tiles and their wording, the choice of
 * tier, bet, side bet and cards, and what the backend is then asked for. Most tests stage a
 * backend and settings, call OpenLobby, pick a tile with Select and finish with ExpectJoined.
 * Settings and faults have to be staged before OpenLobby, because it loads the game. A
 * parameterised suite at the end spoils one tournament's prize table and checks that only its own
 * card changes.
 */
#include "bingo/BingoDataManager.h"
#include "bingo/lobby/BingoItem.h"
#include "bingo/lobby/BingoLobby.h"
#include "bingo/lobby/BingoMenuOverlay.h"
#include "engine/world/Clock.h"
#include "player/PlayerDataManager.h"
#include "tests/lobby/main/LobbyTest.h"
#include "tools/pilot/BingoPlay.h"

using testing::Contains;
using testing::HasSubstr;

namespace {

class BingoLobbyJourney : public LobbyTest {
protected:
    void OpenLobby(const char* backend = "{}") {
        StageBackend(backend);
        Load();
        pilot.Link("brivanacasino://?action=openbingo");
        // The lobby is tested first because Tiles reads through it and needs it to exist.
        pilot.Until("the tiles", [] { return BingoLobby::Exist() && !Tiles().empty(); });
        pilot.Wait(0.6);
    }
    /// The sandbox lists the hourly, daily and weekly tournaments, Showtime and Grand Prize.
    void Select(int tile) {
        // Runs the tile's own handler, so the choice goes by position even where tiles share a
        // button name. An index past the list throws.
        Tiles().at(tile)->OnJoin();
        pilot.Wait(1);
    }
    void ExpectJoined(const std::string& request) {
        // The text is a part of the request, so a test can name just the arguments it cares about.
        // Coins and tickets are compared once the loading screen has gone, when the game and the
        // backend should hold the same.
        pilot.Until("the join", [&] { return !pilot.Backend().Sent(request).empty(); });
        pilot.UntilGone("LoadingOverlay");
        EXPECT_EQ(PlayerDataManager::Instance()->Coins(), pilot.Backend().CurrentPlayer().coins);
        EXPECT_EQ(Bingo()->NumberOfPrizeRoundCards(), pilot.Backend().CurrentPlayer().tickets);
    }

    static const std::vector<Weak<BingoItem>>& Tiles() { return BingoLobby::Exist()->bingoItems; }
    static Weak<BingoDataManager> Bingo() { return BingoDataManager::Instance(); }
    static std::string TextOf(const Weak<BingoItem>& tile, const char* field) {
        return Label(tile.Get(), field).Text();
    }
};

TEST(BingoOffers, WordsTheTimeLeftAndRecommendsABet) {
    // Below a day the time left is a clock, which gains its hours at 60 minutes. From a day on it
    // is whole days rounded down, so 36 hours still read as 1 DAY.
    for (const auto& [minutes, text] : {std::pair{45, "45:00"},
                                        {60, "01:00:00"},
                                        {90, "01:30:00"},
                                        {24 * 60, "1 DAY"},
                                        {36 * 60, "1 DAY"},
                                        {72 * 60, "3 DAYS"}})
        EXPECT_EQ(BingoItem::EndsInString(TimeSpan::FromMinutes(minutes)), text);
    // The expected values are steps of the bet ladder and not coins: 20,000,000 and 29,999,999
    // coins both get step 2.
    for (const auto& [coins, bet] : {std::pair{2'000'000, 0}, {20'000'000, 2}, {29'999'999, 2}, {900'000'000, 5}})
        EXPECT_EQ(BingoOffers::RecommendedBet(BingoMenuOverlay::GetLocalBetAmounts(0), coins), bet) << coins;
}

TEST_F(BingoLobbyJourney, ChoosesATierABetAndASideBetAndEnters) {
    OpenLobby(R"({"player": {"coins": 10000000, "tickets": 1}})");
    // The menu is opened, closed by the back key and opened again, so the choices below are made
    // on a second opening.
    pilot.Tap("BingoItem.joinButton");
    pilot.Wait(1);
    pilot.Back();
    pilot.UntilGone("BingoMenuOverlay");
    pilot.Wait(0.5);
    pilot.Tap("BingoItem.joinButton");
    pilot.Wait(1);
    for (const char* control : {"STANDARD", "Lower bet", "Lower bet", "Side bet", "2 CARDS", "No", "4 CARDS"})
        pilot.Tap(control);
    // The question gives the price of all the cards, 4 times 500,000, while the request below
    // carries the bet for one card.
    pilot.Until("Bet 2,000,000 coins & a Golden Ticket for 4 cards + play for $250 extra?");
    pilot.Tap("Yes");
    ExpectJoined("/4?bingoTier=STANDARD&betAmount=500000&goldenBet=true");
}

TEST_F(BingoLobbyJourney, ShowtimeRefusesUntilThePlayerHasTickets) {
    OpenLobby(R"({"player": {"tickets": 0}})");
    Select(3);
    EXPECT_TRUE(pilot.Sees("Golden Ticket required"));
    pilot.Tap("CLOSE");
    StageBackend(R"({"player": {"tickets": 2}})");
    // The open lobby learns of the new tickets by a refresh, so selecting the tile before its
    // button changes could meet the old refusal.
    pilot.Until("the refresh", [] { return TextOf(Tiles()[3], "joinButton").starts_with("PLAY 2"); });
    Select(3);
    // Two tickets pay for two cards at most, and joining with two leaves none.
    EXPECT_FALSE(pilot.TryTap("3 CARDS"));
    pilot.Tap("2 CARDS");
    ExpectJoined("bingo/details/BINGO_SHOWDOWN-1");
    EXPECT_EQ(Bingo()->NumberOfPrizeRoundCards(), 0);
}

TEST_F(BingoLobbyJourney, ATicketHolderClimbsATicketTournamentEvenWithTheSideBetHidden) {
    // Hiding the side bet takes away the offer, but this tournament is entered with a ticket, so
    // the request must still say goldenBet=true.
    Set(R"({"ShouldDisplayGoldenTicketSidebet": false})");
    OpenLobby(R"({"player": {"tickets": 1}, "bingo": {"luckyCards": 1, "ballSeconds": 2, "hotSquares": []}})");
    Select(2);
    pilot.Tap("1 CARD");
    pilot.Tap("Yes");
    ExpectJoined("goldenBet=true");

    BingoPlay::UntilBall(pilot, 4);
    pilot.Wait(1.5);
    BingoPlay::Daub(pilot, 0);
    pilot.Tap("BingoCard.bingoButton");
    pilot.Wait(1);
    StageBackend(R"({"endBingo": true})");
    const std::string weekly = Bingo()->GetActiveBingoTournaments().back()->tournamentId;
    // The player's own row may not be there yet, and its place and points may not be known, so
    // each is checked before the wait ends.
    pilot.Until("a place on the leaderboard", [&] {
        const auto own = Bingo()->GetTournamentLeaderboardFromTournamentId(weekly).currentPlayersData;
        return own && own->place.Known() > 0 && own->totalPoints.Known() == 100;
    });
    EXPECT_EQ(PlayerDataManager::Instance()->GetTournamentPointsFromTournamentId(weekly).totalPoints.Known(), 100);
}

TEST_F(BingoLobbyJourney, CopesWithMissingTiersAndTooFewCoins) {
    OpenLobby(R"({"player": {"coins": 60000}})");
    // A reference into the live round, so what is assigned here is what the menu finds when it
    // opens. The one tier left has a name and no bets.
    auto& tiers = Bingo()->GetLiveBingoRound()->betAmounts;
    tiers = {{.bingoTier = "STANDARD"}};
    Select(0);
    EXPECT_FALSE(pilot.TryTap("HIGH LIMIT"));
    // The event names 100000, which is 50,000 for each of two cards. The player holds 60,000, so
    // the shop opens instead of the round.
    pilot.Tap("2 CARDS");
    pilot.Until("ShopOverlay");
    EXPECT_THAT(pilot.Events(), Contains(HasSubstr("100000")));

    // With no tier at all, entering still works and falls back to STANDARD with a bet of 0.
    tiers.clear();
    Select(0);
    BingoMenuOverlay::Exist()->OpenBingoGame(0);
    pilot.Tap("Yes");
    EXPECT_EQ(Bingo()->BingoTier, "STANDARD");
    EXPECT_EQ(Bingo()->BingoBet, 0);
}

TEST_F(BingoLobbyJourney, AReusedTileKeepsNothingAndAHiddenOneKeepsTime) {
    OpenLobby();
    ASSERT_EQ(Tiles().size(), 5);
    const Weak<BingoItem> tile = Tiles()[0];
    // A copy, so that changing its status and start leaves the Showtime tile's own data as it was.
    const auto coming = std::make_shared<BingoItemDataModel>(*Tiles()[3]->data);
    coming->buttonStatus = "COMING_SOON";
    coming->startEpoch = Clock::UtcNow().AddHours(8).ToUnixMilliseconds();
    tile->Init(coming, nullptr, false);
    EXPECT_FALSE(tile->isActiveish);
    pilot.Tap("BingoItem.joinButton");
    EXPECT_THAT(pilot.Events(), Contains(HasSubstr("bingo_BINGO_SHOWDOWN")));
    tile->SetActive(false);
    // The countdown has to follow the clock and not the frames in which the tile was shown: 8
    // hours less 2.5 seconds, cut to whole seconds, is 07:59:57.
    pilot.Wait(2.5);
    tile->SetActive(true);
    EXPECT_EQ(TextOf(tile, "bannerText"), "STARTS IN 07:59:57");

    // The rebuilt lobby uses the held tile again for another entry. The ticket mark and the
    // countdown that the Showtime copy gave it must both be gone.
    Bingo()->BingoTournaments().clear();
    BingoLobby::Exist()->SetupBingoLobby();
    EXPECT_EQ(BingoLobby::Exist()->bingoListParent.ChildCount(), 3);
    EXPECT_FALSE(tile->isGoldenTicketEntry);
    tile->GetNode().Reactivate();
    EXPECT_EQ(TextOf(tile, "bannerText"), "PLAY ANYTIME");

    Bingo()->BingoRounds().clear();
    BingoLobby::Exist()->SetupBingoLobby();
    EXPECT_TRUE(pilot.Sees("No bingo is on"));
}

TEST_F(BingoLobbyJourney, BackFromAWhatsHotTileReturnsThere) {
    Load();
    pilot.Until("BingoItem");
    // Joins from the What's Hot list without passing through the bingo lobby, so back has to lead
    // to the hot tab.
    Part("hotListParent").GetComponentInChildren<BingoItem>()->OnJoin();
    pilot.Wait(1);
    pilot.Tap("TopBarHUD.m_backButton");
    pilot.UntilGone("BingoMenuOverlay");
    EXPECT_TRUE(Part("hotTabGroup").ActiveInHierarchy());
}

TEST_F(BingoLobbyJourney, VideosUnlockCardsForAWhile) {
    // The costs go by number of cards: none for one card, 1 video for two, 2 for three and 3 for
    // four. A video closed early counts for nothing, so four cards still ask for 3. Two finished
    // videos open three cards and leave 1 to watch for the fourth.
    OpenLobby(R"({"bingoVideos": [0, 1, 2, 3]})");
    Select(0);
    pilot.Tap("3 CARDS");
    pilot.Until("CLOSE EARLY");
    pilot.Tap("CLOSE EARLY");
    pilot.Tap("No Thanks");
    EXPECT_TRUE(pilot.Sees("3 Videos"));
    pilot.Tap("3 CARDS");
    for (int video = 0; video < 2; ++video) {
        pilot.Until("FINISH VIDEO");
        pilot.Tap("FINISH VIDEO");
        pilot.Wait(0.5);
    }
    pilot.UntilGone("3 Videos");
    EXPECT_TRUE(pilot.Sees("1 Video"));
    // Matches a countdown from 14:59 to 14:50, so the unlock has just begun to run from 15
    // minutes.
    pilot.Until("14:5");

    // Brings the end of the unlock close instead of waiting it out. The card selection is set up
    // again to take in the new date, and the full cost returns once it passes.
    PlayerDataManager::Instance()->SetBingoRewardExpireDate(Clock::UtcNow().AddSeconds(2));
    BingoMenuOverlay::Exist()->InitCardSelection();
    pilot.Until("3 Videos");
}

// The record's table of video costs is spoilt whole by one figure that cannot be read: no choice is sold by it, where
// the spoilt one read as no video and sold two cards for coins.
TEST_F(BingoLobbyJourney, ACardChoiceWhoseVideoCostCannotBeReadIsNotSold) {
    pilot.Stage({{"sandbox",
                  {{"fault",
                    {{"route", "batch/login/"},
                     {"set", {{"/data/playerGet/playerData/bingoRewardedVideoWatchCost/1/cost", "lots"}}},
                     {"applied", true}}}}}});
    // The coins are plentiful, so a refusal below cannot come from a lack of them.
    OpenLobby(R"({"bingoVideos": [0, 1, 2, 3], "player": {"coins": 100000000}})");
    Select(0);
    ASSERT_TRUE(pilot.Sees("BingoMenuOverlay"));
    for (const char* choice : {"1 CARD", "2 CARDS", "3 CARDS", "4 CARDS"})
        EXPECT_FALSE(pilot.TryTap(choice)) << choice;
    pilot.Wait(1);
    EXPECT_FALSE(pilot.Sees("PromptQuestionOverlay"));
    EXPECT_THAT(pilot.Texts(), testing::Not(Contains(HasSubstr("Video"))));
    EXPECT_EQ(PlayerDataManager::Instance()->Coins(), 100000000U);
}

/// A spoilt member of the daily tournament's prize table, in every reply that brings it; none leaves them as sent.
struct SpoiltPrizes {
    const char* name;
    /// Below the table.
    const char* member;
    // A nullptr here is a JSON null, which RowNull puts in place of a row. It is the null member,
    // not the value, that marks the case with nothing spoilt.
    Json value;
};

// GoogleTest finds this by argument type and prints the name for the parameter.
void PrintTo(const SpoiltPrizes& spoil, std::ostream* out) {
    *out << spoil.name;
}

class SpoiltPrizesJourney : public BingoLobbyJourney, public testing::WithParamInterface<SpoiltPrizes> {};

const SpoiltPrizes spoiltPrizes[] = {
    {"AsSent", nullptr, nullptr},
    {"WinnersOfAnotherType", "/1/numWinners", "lots"},
    {"CashOfAnotherType", "/0/cur1", "lots"},
    {"RowNull", "/2", nullptr},
    {"TableOfAnotherType", "", "lots"},
};

// A tournament's card whose prize table cannot be read shows no pool, and not the round's moneyball or prizes in its
// place, nor any row of the table on its back; the other cards keep theirs.
TEST_P(SpoiltPrizesJourney, ATournamentCardShowsNoPoolOfATableThatCannotBeRead) {
    const SpoiltPrizes& spoil = GetParam();
    if (spoil.member) {
        // The table comes both with the login and with the tournament list, at different paths, so
        // both are spoilt; otherwise a good reply could restore it. CashOfAnotherType, for one,
        // sets /data/bingoTournaments/1/tier1Prize/0/cur1 in the first. An empty member replaces
        // the whole table.
        Json faults = Json::array();
        for (const auto& [route, table] : {std::pair{"batch/login", "/data/bingoTournaments/1/tier1Prize"},
                                           {"list-active-bingo-tournaments", "/data/1/tier1Prize"}})
            faults.push_back({{"route", route},
                              {"times", -1},
                              {"applied", true},
                              {"set", {{std::string(table) + spoil.member, spoil.value}}}});
        pilot.Stage({{"sandbox", {{"fault", faults}}}});
    }
    OpenLobby();
    const auto headline = [](int tile) {
        return std::vector{TextOf(Tiles().at(tile), "instantCashTitle"), TextOf(Tiles().at(tile), "instantCashText"),
                           TextOf(Tiles().at(tile), "moneyBallWinText")};
    };
    const auto payouts = [] { return Node(Tiles().at(1).Get(), "payouts").Get<Node>("payoutItemParent").ChildCount(); };
    ASSERT_EQ(Tiles().at(1)->tournamentData->title, "Daily Bingo Tournament");
    if (spoil.member) {
        // Three empty strings: no title, no cash and no moneyball text.
        EXPECT_EQ(headline(1), std::vector<std::string>(3));
        EXPECT_EQ(payouts(), 0);
    } else {
        EXPECT_EQ(headline(1), std::vector<std::string>({"PRIZE POOL", "$45", ""}));
        EXPECT_EQ(payouts(), 3);
    }
    // The weekly tournament's card is untouched in every case, which shows that one bad table does
    // not spoil its neighbour.
    EXPECT_EQ(headline(2), std::vector<std::string>({"PRIZE POOL", "$250", ""}));
}

INSTANTIATE_TEST_SUITE_P(Tables, SpoiltPrizesJourney, testing::ValuesIn(spoiltPrizes),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
