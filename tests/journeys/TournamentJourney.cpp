/*
 * Follows tournament rounds from the lobby's cards through play to their results, and checks the
 * card's texts along the way. The tests address a card by its place in the lobby's list, so they
 * rely on the sandbox dealing the cards in the order of the enum. A round is entered through a
 * card, played with named spin outcomes, and left, ended or resumed; balances and recorded calls
 * then tell who paid what. The last two tests feed models straight to a card or to the manager's
 * formatting functions.
 */
#include "core/Format.h"
#include "engine/world/Clock.h"
#include "lobby/topbar/TopBarHUD.h"
#include "player/PlayerDataManager.h"
#include "sandbox/Sandbox.h"
#include "slots/engine/SlotsSession.h"
#include "tests/lobby/main/LobbyTest.h"
#include "tools/pilot/SlotsPlay.h"
#include "tournaments/TournamentDataManager.h"
#include "tournaments/TournamentHUD.h"
#include "tournaments/TournamentLobby.h"
#include "tournaments/cards/TournamentItem.h"

namespace {

using Manager = TournamentDataManager;

class TournamentJourney : public LobbyTest {
protected:
    // The cards of the first half hour.
    enum Card { Free, Coins, Ads, Tickets, Locked, Soon };

    void OpenLobby() {
        Load();
        pilot.Tap("TOURNAMENTS");
        UntilCards();
    }

    // The list must be filled as well as the lobby open, because the card helpers index into it
    // and would throw on an empty one.
    void UntilCards() {
        pilot.Until("the cards",
                    [] { return TournamentLobby::Exist() && !TournamentLobby::Exist()->activeTournaments.empty(); });
        pilot.UntilGone("LoadingOverlay");
    }

    // The enum value is the index, from Free at 0 to Soon at 5. The node is looked up at each
    // call, so it stays right when the lobby is built again between rounds.
    static Node CardNode(Card card) { return TournamentLobby::Exist()->activeTournaments.at(card)->GetNode(); }
    static Button JoinButton(Card card) { return Button(CardNode(card).Get<Node>("joinButton")); }
    static std::string Caption(Card card) { return Label(JoinButton(card)).Text(); }
    static uint64_t Credits() { return SlotsSession::TournamentPanel()->Credits().value(); }

    // Waits for the loading screen to appear first; otherwise the wait for its end could pass
    // before loading had begun. A failed assertion here leaves only this helper, and the calling
    // test goes on.
    void UntilInRound() {
        pilot.Until("LoadingOverlay");
        pilot.UntilGone("LoadingOverlay");
        ASSERT_TRUE(pilot.Sees("TournamentHUD"));
    }

    void Spin(const char* outcome) {
        SlotsPlay::Spin(pilot, outcome);
        SlotsPlay::Finish(pilot);
    }
};

TEST_F(TournamentJourney, APaidRoundSpendsOnlyItsCreditsAndCanBePlayedAgain) {
    OpenLobby();
    const int64_t coins = pilot.Backend().CurrentPlayer().coins;
    JoinButton(Coins).Click();
    pilot.Until("enter this tournament for 25,000 coins?");
    pilot.Tap("Yes");
    UntilInRound();
    EXPECT_TRUE(pilot.Sees("41st"));
    Spin("lines");
    EXPECT_FALSE(pilot.Sees("41st"));

    // Leaves so few credits that the losing spin after it completes the round.
    StageBackend(R"({"tournamentCredits": 50000})");
    Spin("lose");
    pilot.Until("Round Complete");
    // Two spins were played, yet only the entry of 25,000 is missing: spins draw on the round's
    // credits and not on the coins.
    EXPECT_EQ(pilot.Backend().CurrentPlayer().coins, coins - 25'000);
    pilot.Tap("Yes!");
    pilot.Until("Hourly Tournament Entry");
    pilot.Tap("Yes");
    UntilInRound();
    // The second round starts with full credits instead of what the first left. Two entries of
    // 25,000 make the 50,000 missing from the player's coins.
    EXPECT_EQ(Credits(), 500'000);
    EXPECT_EQ(PlayerDataManager::Instance()->Coins(), coins - 50'000);
}

TEST_F(TournamentJourney, ARoundLeftHalfwayResumesAndItsResultReachesTheHistory) {
    OpenLobby();
    pilot.Tap("ENTER NOW");
    UntilInRound();
    Spin("lines");
    const uint64_t credits = Credits();
    // Lets the shown number catch up with the credits before the round is left.
    pilot.Until(Grouped(credits));
    TopBarHUD::Instance()->OnClickBack();
    UntilCards();
    pilot.Tap("RESUME");
    UntilInRound();
    EXPECT_EQ(Credits(), credits);

    // Moves the clock past the half hour of these cards, so the next spin finds the tournament
    // over.
    pilot.Stage(R"({"clock": {"skipMinutes": 31}})");
    pilot.Tap("SPIN");
    pilot.Until("Tournament Complete");
    pilot.Tap("PromptOverlay.okayButton");
    UntilCards();
    pilot.Link("brivanacasino://?action=opentournamenthistory");
    pilot.Until("SLOT TOURNAMENT");
    // The history must carry a result by now and no longer the marker of a running round.
    EXPECT_NE(Manager::Instance()->tournamentHistory.at(0).playersPrize, "GAME_IN_PROGRESS");
}

TEST_F(TournamentJourney, TwoAdsPayForARoundAndOneClosedEarlyDoesNot) {
    OpenLobby();
    JoinButton(Ads).Click();
    pilot.Tap("Enter");
    pilot.Until("CLOSE EARLY");
    pilot.Tap("CLOSE EARLY");
    pilot.Until("didn't watch the required ads");
    pilot.Tap("No Thanks");
    pilot.UntilGone("PromptQuestionOverlay");

    JoinButton(Ads).Click();
    pilot.Tap("Enter");
    // Checked before each of the two ads, so the round's details may be requested only after the
    // second. This also shows that the ad closed early above was not counted.
    for (int ad = 0; ad < 2; ++ad) {
        EXPECT_THAT(pilot.Backend().Sent("tournaments/details"), testing::IsEmpty());
        pilot.Until("FINISH VIDEO");
        pilot.Tap("FINISH VIDEO");
    }
    UntilInRound();
    TopBarHUD::Instance()->OnClickBack();
    UntilCards();
    pilot.Tap("RESUME");
    UntilInRound();
    EXPECT_EQ(Credits(), 500'000);
    // Neither the entry by ads nor the resume goes through the buy-in call.
    EXPECT_THAT(pilot.Backend().Sent("tournaments/buyin"), testing::IsEmpty());
}

TEST_F(TournamentJourney, MissingTicketsLeadToTheShop) {
    // One ticket is one short of the price of 2, and it must be staged before the lobby loads.
    StageBackend(R"({"player": {"tickets": 1}})");
    OpenLobby();
    JoinButton(Tickets).Click();
    pilot.Until("requires 2 Golden Tickets to enter");
    pilot.Tap("Open Shop");
    pilot.Until("ShopOverlay");
}

TEST_F(TournamentJourney, ACardGoesLiveInFullColourAndTurnsToItsLeaderboard) {
    OpenLobby();
    EXPECT_EQ(Caption(Soon), "COMING SOON");
    const auto soon = Manager::Instance()->GetComingSoonTournaments().at(0);
    // Two seconds ahead, so the card first shows itself as dimmed. The wait of 3.5 seconds then
    // leaves it 1.5 to go live by itself, with no further Init.
    soon->startEpoch = Clock::UtcNow().AddSeconds(2).ToUnixMilliseconds();
    CardNode(Soon).GetComponent<TournamentItem>()->Init(soon, false);
    EXPECT_TRUE(CardNode(Soon).Get<bool>("dimmed"));
    pilot.Wait(3.5);
    EXPECT_EQ(Caption(Soon), "ENTER NOW");
    EXPECT_FALSE(CardNode(Soon).Get<bool>("dimmed"));

    pilot.Tap("TournamentItem.infoButton");
    // The pages are awaited one after another, so the card has to turn to them in this order.
    for (const char* page : {"PAYOUTS", "MORE PRIZES", "LEADERBOARD"})
        pilot.Until(page);
}

TEST_F(TournamentJourney, APrizeThatNoHeadlineNamesKeepsTheHeadlineButNeverAnotherTournaments) {
    OpenLobby();
    const auto card = CardNode(Free).GetComponent<TournamentItem>();
    const auto headline = [&] {
        const Label title(CardNode(Free).Get<Node>("instantCashTitle"));
        const Label value(CardNode(Free).Get<Node>("instantCashText"));
        return std::tuple(title.Text(), value.Text(), value.FontSize());
    };
    // Works on a copy, so the model that the card already holds stays as it was. The id decides
    // whether the card takes this for the same tournament or for another.
    const auto show = [&](std::vector<PrizeDataModel> prizes, const std::string& id) {
        auto tournament = std::make_shared<ActiveTournamentDataModel>(*card->Shown());
        tournament->tournamentId = id;
        tournament->tier1Prize = std::move(prizes);
        card->Init(tournament, false);
        return headline();
    };
    const std::vector<PrizeDataModel> coinPrize = {{.numWinners = 1, .cur3 = 5000}};
    const auto coins = show(coinPrize, "coins");
    ASSERT_EQ(std::get<0>(coins), "WIN UP TO");
    ASSERT_THAT(std::get<1>(coins), testing::HasSubstr("5K"));

    const std::vector<PrizeDataModel> points = {{.numWinners = 3, .cur5 = 40}};
    const std::vector<PrizeDataModel> unknownVip = {
        {.numWinners = 1, .cur10 = {{{.type = "VIP", .metal = "PLATINUM"}}}}};
    // Each row gives the prizes, the id and the headline expected after the coin prize was shown.
    // With the id "coins" the old value may stay; with "another" it must be emptied, and the size
    // returns to 80 unless the VIP title sets 50.
    const std::tuple<std::vector<PrizeDataModel>, const char*, decltype(coins)> cases[] = {
        {points, "coins", coins},
        {{}, "coins", coins},
        // A VIP prize of no metal that the headline knows gives its title and size, and keeps the value.
        {unknownVip, "coins", {"PLAY FOR", std::get<1>(coins), 50}},
        {points, "another", {"", "", 80}},
        {unknownVip, "another", {"PLAY FOR", "", 50}},
    };
    for (const auto& [prizes, id, shown] : cases) {
        // Puts the coin headline back, so no row depends on what the row before it left on the
        // card.
        show(coinPrize, "coins");
        EXPECT_EQ(show(prizes, id), shown) << prizes.size() << " " << id;
    }
}

TEST_F(TournamentJourney, ACostIsWordedAndAGrowingPoolRaisesItsLastDigit) {
    // The fields are coins, diamonds, ads and Golden Tickets in that order. Zero parts are left
    // out and a 1 takes the singular. Two ads beside coins go unmentioned, while three are named,
    // and so is a single ad that is the whole cost.
    const std::pair<TournamentCostDataModel, const char*> cases[] = {
        {{5000, 10}, "5,000 coins and 10 diamonds"},
        {{1, 2, 0, 1}, "1 coin, 2 diamonds and 1 Golden Ticket"},
        {{0, 0, 1}, "1 ad"},
        {{500, 0, 2}, "500 coins"},
        {{500, 0, 3}, "500 coins and 3 ads"},
        {{}, ""}};
    for (const auto& [cost, words] : cases)
        EXPECT_EQ(Manager::GetBuyInCurrencyString({.buyIn = {cost}}, true), words);
    // 12.3456 is rounded to 12.346, as cutting it off would end in 5; the third decimal is then
    // set raised.
    EXPECT_EQ(Manager::FormatProgressivePrizeText(12.3456f),
              "<mspace=0.65em>$12</mspace>.<mspace=0.65em>34<sup>6</sup></mspace>");
}

} // namespace
