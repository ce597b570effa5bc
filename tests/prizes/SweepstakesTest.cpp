/*
 * Checks the giveaways from their texts and their store to the cards, the lobby's banner and the
 * rules overlay. SweepstakesDataManager holds the one list that the store tests and the banners
 * share, and tests fill it directly with InitSweepstakes or through staged replies of the backend.
 * Cards and banners are then created alone or found in the lobby, and their labels read back. Much
 * depends on the clock, which the tests skip ahead rather than wait out.
 */
#include "engine/world/Clock.h"
#include "prizes/HowToWinOverlay.h"
#include "prizes/InstantWinItem.h"
#include "prizes/sweepstakes/RotatingSweepstakesItem.h"
#include "prizes/sweepstakes/SweepstakesDataManager.h"
#include "tests/lobby/main/LobbyTest.h"

#include <set>

namespace {

// Counts from the game's clock. Fractions give hours, as 0.125 days are 3 hours, and a negative
// number gives one that has already ended. The $1,500 prize is needed because a card without
// prizes hides itself.
SweepstakesDataModel EndingIn(double days, const std::string& code) {
    return {.shortCode = code,
            .subEndDate = Clock::UtcNow().AddDays(days).ToUnixMilliseconds(),
            .gameTitle = code,
            .prizeList = {{.numWinners = 1, .cur1 = 1500}}};
}

std::string TextOf(const Component& card, const char* field) {
    return Label(card.GetNode().Get<Node>(field)).Text();
}

using Sweepstakes = LobbyTest;

TEST_F(Sweepstakes, TimesAreEasternOnBothSidesOfAClockChangeAndExactAtBoundaries) {
    // A zone far from New York makes any text that used the player's local time come out wrong.
    Clock::SetLocalZone("Asia/Tokyo");
    // The dates are in UTC and lie on either side of the change to summer time on 14 March 2027.
    // 20:00 on the 13th is five hours ahead of Eastern time and gives 3p; 20:30 on the 14th is
    // four hours ahead and gives 4:30p.
    const SweepstakesDataModel spring{.subStartDate = DateTime(2027, 3, 13, 20).ToUnixMilliseconds(),
                                      .subEndDate = DateTime(2027, 3, 14, 20, 30).ToUnixMilliseconds()};
    EXPECT_EQ(SweepstakesTexts::Drawing({.subEndDate = spring.subStartDate}), "MAR 13\n<size=30>3p ET</size>");
    EXPECT_EQ(SweepstakesTexts::Drawing(spring), "MAR 14\n<size=30>4:30p ET</size>");
    EXPECT_EQ(SweepstakesTexts::Disclaimer(spring),
              "Entries collected starting at 03:00p ET on 3/13/27. Drawing at 04:30p ET on 3/14/27.");

    // Seconds left, the sweepstakes' wording and the instant win's. Units are rounded down, so 36
    // hours are 1 day and 19800 seconds, five and a half hours, are 5 HOURS. Exactly 24 hours
    // still count as hours and exactly one hour as a clock. At zero the two differ.
    const std::tuple<int, const char*, const char*> cases[] = {{72 * 3600, "3 DAYS", "3 Days"},
                                                               {36 * 3600, "1 DAY", "1 Day"},
                                                               {24 * 3600, "24 HOURS", "24:00:00"},
                                                               {19800, "5 HOURS", "05:30:00"},
                                                               {3600, "01:00:00", "01:00:00"},
                                                               {3599, "59:59", "00:59:59"},
                                                               {0, "00:00", "N/A"}};
    for (const auto& [seconds, sweepstakes, instantWin] : cases) {
        EXPECT_EQ(SweepstakesTexts::EndsInString(TimeSpan::FromSeconds(seconds)), sweepstakes);
        EXPECT_EQ(InstantWinItem::EndsInString(TimeSpan::FromSeconds(seconds)), instantWin);
    }
    EXPECT_EQ(SweepstakesTexts::SpecialBackground({.shortCode = "GAINT", .gameTitle = "Big HALLOWEEN"}), 7);
    EXPECT_EQ(SweepstakesTexts::SpecialBackground({.shortCode = "EASTER", .gameTitle = "Halloween"}), 0);
}

TEST_F(Sweepstakes, TheStoreFeaturesByRankAndKeepsItsListWhenARefreshFails) {
    Load();
    const auto store = SweepstakesDataManager::Instance();
    // Replaces the store's whole list and returns the featured short code, or an empty string when
    // nothing qualifies.
    const auto featured = [&](const std::vector<SweepstakesDataModel>& list) {
        store->InitSweepstakes(list);
        const auto* chosen = store->GetMostImportantSweepstakesWithinThreshold();
        return chosen ? chosen->shortCode : "";
    };
    EXPECT_EQ(featured({EndingIn(1, "GAINT"), EndingIn(8, "WEEKLY")}), "");
    // Rank counts only within a limit of time. GIANT with 20 days left yields to a weekly one with
    // 3, but with 13.5 days left it beats a monthly one with 3. EASTER is chosen even a day after
    // its end.
    EXPECT_EQ(featured({EndingIn(20, "GIANT"), EndingIn(3, "WEEKLY_SWEEP")}), "WEEKLY_SWEEP");
    EXPECT_EQ(featured({EndingIn(3, "WEEKLY"), EndingIn(-1, "EASTER")}), "EASTER");
    EXPECT_EQ(featured({EndingIn(3, "MONTHLY"), EndingIn(13.5, "GIANT")}), "GIANT");

    // The list falls due exactly 120 seconds after it was filled: not at 119.9, but with the last
    // tenth added.
    Clock::Skip(TimeSpan::FromSeconds(119.9));
    EXPECT_FALSE(store->SweepstakesNeedsRefresh());
    Clock::Skip(TimeSpan::FromSeconds(0.1));
    EXPECT_TRUE(store->SweepstakesNeedsRefresh());

    StageBackend(R"({"fault": {"route": "list-active-sweeps", "status": 400}})");
    const Pending<bool> success;
    store->UpdateSweepstakes(success);
    // The result may be read only once the reply has completed it.
    pilot.Until("the reply", [&] { return success.IsDone(); });
    EXPECT_FALSE(success.await_resume());
    // The two entries come from the last call to featured. A refused request must leave them in
    // place.
    EXPECT_EQ(store->sweepstakes.size(), 2);
}

TEST_F(Sweepstakes, AReplyWithoutItsListShowsNoGiveawaysAndIsAskedAgain) {
    Load();
    // Five minutes are past the 120 seconds after which the list falls due, so opening the prizes
    // asks the backend again.
    pilot.Stage(R"({"clock": {"skipMinutes": 5}})");
    StageBackend(R"({"fault": {"route": "list-active-sweeps", "status": 200, "body": {"status": true}}})");
    pilot.Tap("PRIZES");
    pilot.Until("No giveaways to show");
    // Unlike a failed request, a reply that reports success without a list empties the store.
    EXPECT_TRUE(SweepstakesDataManager::Instance()->sweepstakes.empty());

    StageBackend(R"({"fault": {"route": "recent-winners", "status": 200, "body": {"status": true}}})");
    const Pending<bool> success;
    SweepstakesDataManager::Instance()->UpdateSweepstakeWinners(success);
    pilot.Until("the winners", [&] { return success.IsDone(); });
    // For the winners too, a reply without its list counts as a success with nobody in it.
    EXPECT_TRUE(success.await_resume());
    EXPECT_TRUE(SweepstakesDataManager::Instance()->sweepstakesWinners.empty());

    pilot.Tap("SLOTS");
    pilot.UntilGone("SweepstakesLobby");
    // The clock is not skipped before this second visit: an empty store asks again without waiting
    // for the two minutes.
    pilot.Tap("PRIZES");
    pilot.Until("the giveaways", [] { return !SweepstakesDataManager::Instance()->sweepstakes.empty(); });
    pilot.UntilGone("No giveaways to show");
}

TEST_F(Sweepstakes, ACardCountsTheTimeItWasHiddenAndHidesWithoutPrizes) {
    Load();
    // The card is hidden and shown through this parent, so its own active state is not touched.
    const Node holder = Node::Create("holder");
    const auto card = RequireTemplate("SmallSweepstakesItem").Instantiate<SweepstakesItem>(holder);
    card->InitSmallForm(EndingIn(0.125, "DAILY"));
    EXPECT_EQ(TextOf(*card, "prizeText"), "$1,500");
    pilot.Wait(1.5);
    holder.SetActive(false);
    Clock::Skip(TimeSpan::FromMinutes(10));
    // The label changes once a second, so 1.5 seconds after a start at 3 hours it reads 02:59:59.
    // While hidden it keeps that text, whatever the clock does.
    EXPECT_EQ(TextOf(*card, "endsText"), "ENDS IN 02:59:59");
    holder.SetActive(true);
    // Showing the card brings it up to date at once: 3 hours less 10 minutes and 1.5 seconds leave
    // 02:49:58, with the fraction dropped.
    EXPECT_EQ(TextOf(*card, "endsText"), "ENDS IN 02:49:58");

    holder.SetActive(false);
    // Filled while hidden, the card must still say ENDED as soon as it is shown.
    card->InitSmallForm(EndingIn(-1, "DAILY"));
    holder.SetActive(true);
    EXPECT_EQ(TextOf(*card, "endsText"), "ENDED");
    card->Init({});
    EXPECT_FALSE(card->IsActive());
}

// A card shows nothing of a figure that its reply spoilt: no "$0" for a first prize, no 0 entries.
TEST_F(Sweepstakes, ACardShowsNothingOfAFigureThatItsReplySpoilt) {
    Load();
    const auto card = RequireTemplate("SweepstakesItem").Instantiate<SweepstakesItem>(Node::Create("holder"));
    // Goes through JSON because a text or null could not be put in the model's number fields
    // directly.
    const auto show = [&](const Json& dollars, const Json& entries) {
        card->Init(FromJson<SweepstakesDataModel>(Json{{"gameTitle", "Daily"},
                                                       {"subEndDate", EndingIn(1, "DAILY").subEndDate},
                                                       {"totalEntries", entries},
                                                       {"prizeList", {{{"numWinners", 1}, {"cur1", dollars}}}}}));
        return std::pair(TextOf(*card, "prizeText"), TextOf(*card, "entriesText"));
    };
    using Shown = std::pair<std::string, std::string>;
    EXPECT_EQ(show(1500, 12000), Shown("$1,500", "12,000"));
    // The same card is used throughout, so each spoilt figure must also clear what the card showed
    // before.
    for (const Json& spoilt : {Json("lots"), Json(-4321), Json(1e39), Json(nullptr)})
        EXPECT_EQ(show(spoilt, spoilt), Shown()) << spoilt;
}

TEST_F(Sweepstakes, TheBannerStartsAtTheGiantAndRotatesUnlessItIsTurnedOver) {
    Load();
    // One second per turn keeps the waits below short.
    Set(R"({"SweepstakesLobbyRotatingInterval": 1})");
    const auto store = SweepstakesDataManager::Instance();
    const auto banner = Instantiate<RotatingSweepstakesItem>({});
    store->InitSweepstakes({EndingIn(2, "DAILY"),
                            EndingIn(9, "GIANT"),
                            {.shortCode = "NO_PRIZES"},
                            EndingIn(5, "WEEKLY"),
                            {.gameId = "apart", .prizeList = {{.cur1 = 5}}}});
    // Leaves out the giveaway with this game id. The one without prizes is skipped as well, so
    // three take turns.
    banner->Init("apart");
    const auto card = banner->GetNode().Get<Node>("infoCard").GetComponent<SweepstakesItem>();
    // The banner starts at GIANT although it is second in the list, goes on to WEEKLY, and wraps
    // round to DAILY.
    for (const char* title : {"GIANT", "WEEKLY", "DAILY"}) {
        EXPECT_EQ(TextOf(*card, "titleText"), title);
        pilot.Wait(1.6);
    }

    // The second call comes while the card is still turning and must not turn it back.
    card->OnInfo();
    card->OnInfo();
    // While the card shows its back, neither choosing a page nor two seconds of waiting may move
    // it off GIANT.
    banner->OnPage(3);
    pilot.Wait(2);
    EXPECT_TRUE(card->flip.IsFlipped());
    EXPECT_EQ(TextOf(*card, "payoutTitle"), "GIANT Prize Pool");
    // Turning it to the front again lets the rotation go on from where it stopped.
    card->OnInfo();
    pilot.Wait(1.6);
    EXPECT_EQ(TextOf(*card, "titleText"), "WEEKLY");

    store->InitSweepstakes({});
    banner->Init();
    EXPECT_FALSE(banner->IsActive());
}

TEST_F(Sweepstakes, TheLobbysBannerFollowsTheStoresRefills) {
    // Set before loading, because the banner is created with the lobby.
    Set(R"({"SweepstakesLobbyRotatingInterval": 1})");
    Load();
    const Weak<RotatingSweepstakesItem> banner =
        Part("hotListParent").GetComponentInChildren<RotatingSweepstakesItem>();
    ASSERT_TRUE(banner);
    const auto card = banner->GetNode().Get<Node>("infoCard").GetComponent<SweepstakesItem>();
    const Node pages = banner->GetNode().Get<Node>("pageItemParent");

    SweepstakesDataManager::Instance()->InitSweepstakes(
        {EndingIn(2, "DAILY"), EndingIn(5, "FLASH"), {.shortCode = "NO_PRIZES"}, EndingIn(9, "WEEKLY")});
    // A turn takes a second's wait and half a second's fade; the one under way may still show the old list.
    pilot.Wait(2.1);
    // Which title comes first depends on the turn under way, so the titles are collected without
    // order. Three looks, one turn apart, meet each of the three once.
    std::set<std::string> titles;
    for (int turn = 0; turn < 3; ++turn) {
        titles.insert(TextOf(*card, "titleText"));
        pilot.Wait(1.5);
    }
    EXPECT_THAT(titles, testing::UnorderedElementsAre("DAILY", "FLASH", "WEEKLY"));
    // One page mark for each giveaway that is shown, and none for the one without prizes.
    EXPECT_EQ(pages.ChildCount(), 3);

    SweepstakesDataManager::Instance()->InitSweepstakes({});
    pilot.Wait(2.1);
    EXPECT_FALSE(banner->IsActive());
}

TEST_F(Sweepstakes, AnInstantWinCardIsLockedByLevelAndForgetsItsLastMachine) {
    // One level short of the 50 that tier 2 asks for.
    StageBackend(R"({"player": {"level": 49}})");
    Load();
    const auto card = Instantiate<InstantWinItem>({});
    const auto shows = [&](const char* field) { return card->GetNode().Get<Node>(field).ActiveSelf(); };
    card->Init({.tier = 2, .theme = Theme::SushiRoll.Name(), .maxCashAmount = 5000}, false);
    EXPECT_EQ(TextOf(*card, "tierText"), "UNLOCKS AT\nLEVEL 50");
    EXPECT_EQ(TextOf(*card, "instantCashText"), "$5,000");
    EXPECT_TRUE(shows("tierStateGroup") && !shows("joinText"));
    card->OnJoin();
    // Joining a locked card still reports an event that carries the tier.
    EXPECT_THAT(pilot.Events(), testing::Contains(testing::HasSubstr("instantwin_2")));

    // The same card is filled again with a machine that does not exist and no cash amount. Joining
    // must then lead nowhere, not to the Sushi Roll of the card before.
    card->Init({.tier = 7, .theme = "NoSuchMachine"}, false);
    EXPECT_TRUE(shows("joinText") && !shows("tierStateGroup") && !shows("instantCashGroup"));
    card->OnJoin();
    pilot.Wait(0.5);
    EXPECT_EQ(Profile::GetGameMode(), GameMode::Standby);

    card->Init({.tier = 1, .theme = Theme::SushiRoll.Name()}, true);
    card->OnJoin();
    UntilPlaying(Theme::SushiRoll);
    // The card's tier is carried over as the bet category.
    EXPECT_EQ(Profile::GetBetCategory(), 1);
}

TEST_F(Sweepstakes, TheRulesFollowTheRemoteSwitchesAndTexts) {
    Load();
    // Switches off one bullet and rewords the cashless form of another. Cash is still on, so the
    // reworded text must not appear yet.
    Set(R"({"ShouldDisplayInstantWin": false, "HowToWinBulletEnabled_general3": false,
            "HowToWinBulletText_general1_cashless": "Just for fun."})");
    pilot.Tap("TopBarHUD.howToWinButton");
    pilot.Until("HOW TO WIN CASH");
    EXPECT_TRUE(pilot.Sees("Prizes are claimed through your inbox.") && pilot.Sees("GIVEAWAYS"));
    EXPECT_FALSE(pilot.Sees("No purchase necessary.") || pilot.Sees("Just for fun."));

    Set(R"({"ShouldDisplayCash": false, "HowToWinBulletText_general1_cashless": "Just for fun."})");
    // Opened again so that the overlay is built with the new switches. Without cash the cashless
    // wording is used, and both the cash title and the giveaways' section go.
    HowToWinOverlay::Instance()->Open();
    pilot.Until("Just for fun.");
    EXPECT_FALSE(pilot.Sees("GIVEAWAYS") || pilot.Sees("HOW TO WIN CASH"));
}

} // namespace
