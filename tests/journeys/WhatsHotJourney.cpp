/*
 * Drives the lobby's hot list through taps, waits and clock skips, and reads the outcome from the
 * node tree and from the requests the backend received. Cards() turns the list into names in
 * screen order, so tests can check places by index. CardsOf() returns the nodes themselves, so a
 * later comparison can tell a renewed card from a rebuilt one. Refreshes are measured as
 * differences: a test reads the request count, ages the lists by skipping the clock, lands on the
 * list or waits, and reads the count again.
 */
#include "bingo/lobby/BingoItem.h"
#include "lobby/news/CarouselItem.h"
#include "prizes/InstantWinItem.h"
#include "prizes/sweepstakes/RotatingSweepstakesItem.h"
#include "prizes/sweepstakes/SweepstakesItem.h"
#include "social/broadcasts/BroadcastItem.h"
#include "tests/lobby/main/LobbyTest.h"
#include "tournaments/TournamentDataManager.h"
#include "tournaments/cards/TournamentItem.h"

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

namespace {

class WhatsHotJourney : public LobbyTest {
protected:
    static Node List() { return Part("hotListParent"); }

    // A machine of tier 0 gives "F0", the form the tests look for. A card without data still gets
    // a name, so it keeps its place in the list and shows up in a failure message.
    static std::string TierName(const std::optional<SlotsDataManager::FeaturedSlotMachineDataModel>& machine) {
        return machine ? "F" + std::to_string(machine->tier.Number().value()) : "F without a machine";
    }
    // Both results begin with "banner", so the tests that count banners or rule them out by that
    // prefix also catch one without a record.
    static std::string BannerName(const std::optional<FeaturedDataModel>& record) {
        return record ? "banner " + record->featuredProductId : "banner without a record";
    }

    /// The shown cards in screen order: the machine's tier, the tournament's title, or the kind of card.
    static std::vector<std::string> Cards() {
        std::vector<std::string> names;
        for (int index = 0; index < List().ChildCount(); ++index) {
            const Node card = List().Child(index);
            // Hidden cards are skipped, so an index into the result is a place among the shown
            // cards and not a child index: with child 0 hidden, child 1 becomes entry 0.
            if (!card.ActiveSelf()) continue;
            // The first component that matches names the card. A shown child with none of these
            // components adds no name, and the entries after it move up by one.
            if (const auto machine = card.GetComponent<InstantWinItem>())
                names.push_back(TierName(machine->data));
            else if (const auto tournament = card.GetComponent<TournamentItem>())
                names.push_back(tournament->Shown()->title);
            else if (const auto banner = card.GetComponent<CarouselItem>())
                names.push_back(BannerName(banner->data));
            else if (card.GetComponent<BingoItem>())
                names.push_back("bingo");
            else if (card.GetComponent<SweepstakesItem>() || card.GetComponent<RotatingSweepstakesItem>())
                names.push_back("sweepstakes");
            else if (card.GetComponent<BroadcastItem>())
                names.push_back("broadcast");
        }
        return names;
    }

    // Unlike Cards(), this does not look at ActiveSelf(), so callers that care whether a card is
    // shown test the nodes themselves.
    template <class Item>
    static std::vector<Node> CardsOf() {
        std::vector<Node> cards;
        for (const auto& item : List().GetComponentsInChildren<Item>())
            cards.push_back(item->GetNode());
        return cards;
    }

    // Goes to the slots tab first, so that the second tap is a real arrival even when the hot list
    // was already in view. The wait gives the refreshes time to go out before a caller counts
    // them.
    void LandOnHot() {
        pilot.Tap("MainLobbyOverlay.slotsButton");
        pilot.Tap("MainLobbyOverlay.whatsHotButton");
        pilot.Wait(1);
    }

    // The count keeps growing through a test and includes what Load() caused, so callers take a
    // reading before the action and compare with it afterwards.
    size_t Sent(const char* call) { return pilot.Backend().Sent(call).size(); }
    /// Alone, or with the other lists once they have all aged.
    size_t TournamentRefreshes() { return Sent("type=active&playerid") + Sent("batch/active"); }
};

TEST_F(WhatsHotJourney, EveryGameHasItsCardAndTheBannersTheirPlacesOnTheFirstLanding) {
    Load();
    pilot.Wait(1);
    const auto manager = TournamentDataManager::Instance();
    // The expected titles come from the manager's own lists, active and coming soon, so the check
    // follows the data that was loaded instead of repeating titles here.
    std::vector<std::string> tournaments;
    for (const auto& list : {manager->GetActiveCashTournaments(), manager->GetComingSoonCashTournaments()})
        for (const auto& tournament : list)
            tournaments.push_back(tournament->title);
    // Without this the loop over the titles could pass on empty lists without having checked a
    // single card.
    ASSERT_GE(tournaments.size(), 2u);

    const std::vector<std::string> cards = Cards();
    // An assertion that stops the test, because cards[6] is read below and needs at least seven
    // entries.
    ASSERT_GT(cards.size(), 6u);
    // The broadcast goes first, and each banner to its own priority.
    EXPECT_EQ(cards[0], "broadcast");
    EXPECT_EQ(cards[1], "sweepstakes");
    EXPECT_EQ(cards[2], "banner slot_safari");
    EXPECT_EQ(cards[6], "banner briefcases");
    for (const char* kind : {"F0", "F1", "F2", "bingo"})
        EXPECT_THAT(cards, Contains(kind));
    for (const std::string& title : tournaments)
        EXPECT_THAT(cards, Contains(title));
    for (const Node& banner : CardsOf<CarouselItem>())
        EXPECT_TRUE(banner.ActiveSelf()) << "its picture arrived";
    EXPECT_THAT(pilot.Texts(), AllOf(Contains(HasSubstr("$")), Not(Contains(StartsWith("ENDED")))));
}

// The way back depends on the way in: after a machine entered from its card the back button ends
// in Standby with the cards shown, and after one entered through Play() it ends in SlotsMenu.
TEST_F(WhatsHotJourney, AMachineEnteredFromItsCardLeadsBackToTheCards) {
    Load();
    const Weak<InstantWinItem> card = List().GetComponentInChildren<InstantWinItem>();
    Button(card->GetNode().Get<Node>("joinButton")).Click();
    pilot.Until("the machine", [] { return Profile::GetGameMode() == GameMode::Slots; });
    // The changed game mode is not enough to go on: the back button is tapped once the lobby and
    // the loading screen have both left the view.
    pilot.UntilGone("MainLobbyOverlay");
    pilot.UntilGone("LoadingOverlay");
    pilot.Tap("TopBarHUD.m_backButton");
    pilot.Until("MainLobbyOverlay");
    pilot.UntilGone("LoadingOverlay");
    pilot.Wait(1);
    EXPECT_EQ(Profile::GetGameMode(), GameMode::Standby);
    EXPECT_THAT(Cards(), Contains("F0"));

    Play(Theme::SushiRoll);
    pilot.Tap("TopBarHUD.m_backButton");
    pilot.Until("MainLobbyOverlay");
    pilot.UntilGone("LoadingOverlay");
    EXPECT_EQ(Profile::GetGameMode(), GameMode::SlotsMenu) << "a machine of the grid leads back to the grid";
}

TEST_F(WhatsHotJourney, BannersThatArriveAfterTheCardsStillTakeTheirPlaces) {
    // Holds the banners' answer back by 2, so Load() finishes with cards but no banners. The wait
    // of 2.5 further down outlasts the delay.
    StageBackend(R"({"fault": {"route": "batch/badges", "delay": 2}})");
    Load();
    EXPECT_THAT(Cards(), Not(Contains(StartsWith("banner"))));
    pilot.Wait(2.5);
    const std::vector<std::string> cards = Cards();
    ASSERT_GT(cards.size(), 6u);
    EXPECT_EQ(cards[2], "banner slot_safari");
    EXPECT_EQ(cards[6], "banner briefcases");
    // The exact count shows that the late banners were inserted once, with no duplicates left from
    // the build that went without them.
    EXPECT_EQ(std::ranges::count_if(cards, [](const std::string& card) { return card.starts_with("banner"); }), 2);
}

TEST_F(WhatsHotJourney, ListsThatAllAgedAreRefreshedInOneBatch) {
    Load();
    pilot.Stage(R"({"clock": {"skipMinutes": 16}})");
    // Read after the clock has moved but before the landing, so the requests of the first load do
    // not enter the differences. The tournament and bingo counts must then stay as they are,
    // because the batch carries those lists.
    const size_t batches = Sent("batch/active"), slots = Sent("category=slots"),
                 tournaments = Sent("type=active&playerid"), bingo = Sent("bingo/list");
    LandOnHot();
    EXPECT_EQ(Sent("batch/active"), batches + 1);
    EXPECT_EQ(Sent("category=slots"), slots + 1) << "slots are not in the batch";
    EXPECT_EQ(Sent("type=active&playerid"), tournaments);
    EXPECT_EQ(Sent("bingo/list"), bingo);
}

TEST_F(WhatsHotJourney, ListsThatAgedAloneAreRefreshedAlone) {
    Load();
    // Rounds age in half a minute and tournaments in one; the sweepstakes and broadcasts keep.
    pilot.Stage(R"({"clock": {"skipMinutes": 1.1}})");
    const size_t batches = Sent("batch/active"), sweeps = Sent("list-active-sweeps"),
                 tournaments = Sent("type=active&playerid"), bingo = Sent("bingo/list");
    LandOnHot();
    EXPECT_EQ(Sent("batch/active"), batches);
    EXPECT_EQ(Sent("list-active-sweeps"), sweeps);
    EXPECT_EQ(Sent("type=active&playerid"), tournaments + 1);
    // Bingo only has to grow, so more than one request is accepted here, while the tournaments
    // must send exactly one.
    EXPECT_GT(Sent("bingo/list"), bingo);
}

// The tournament count is followed through the whole test. If it starts at 3, it reads 3 while the
// lists are fresh, 4 after they age in view, still 4 while another tab is open, 5 after the
// landing and 6 after the next renewal.
TEST_F(WhatsHotJourney, CardsAreRenewedInPlaceEveryFewSecondsOnlyWhileShown) {
    Load();
    const std::vector<Node> before = CardsOf<TournamentItem>();
    ASSERT_FALSE(before.empty());
    const auto shown = before.front().GetComponent<TournamentItem>()->Shown();
    const size_t tournaments = TournamentRefreshes();

    pilot.Wait(5.5);
    EXPECT_EQ(TournamentRefreshes(), tournaments) << "fresh lists are left alone";
    pilot.Stage(R"({"clock": {"skipMinutes": 1.1}})");
    pilot.Wait(5.5);
    EXPECT_EQ(TournamentRefreshes(), tournaments + 1);
    // Three comparisons together define a renewal: the nodes are the same, the tournament object
    // behind the first card is a different one, and its title is unchanged.
    EXPECT_EQ(CardsOf<TournamentItem>(), before) << "renewed, not rebuilt";
    EXPECT_NE(before.front().GetComponent<TournamentItem>()->Shown(), shown);
    EXPECT_EQ(before.front().GetComponent<TournamentItem>()->Shown()->title, shown->title);

    pilot.Tap("MainLobbyOverlay.slotsButton");
    pilot.Stage(R"({"clock": {"skipMinutes": 1.1}})");
    // Twice the wait that was enough for a renewal in view, so a cycle still running behind the
    // other tab would be noticed.
    pilot.Wait(11);
    EXPECT_EQ(TournamentRefreshes(), tournaments + 1) << "nothing is renewed out of sight";
    pilot.Tap("MainLobbyOverlay.whatsHotButton");
    pilot.Wait(1);
    EXPECT_EQ(TournamentRefreshes(), tournaments + 2) << "the landing refreshes them";
    pilot.Stage(R"({"clock": {"skipMinutes": 1.1}})");
    pilot.Wait(5.5);
    EXPECT_EQ(TournamentRefreshes(), tournaments + 3) << "and starts the cycle again";
}

TEST_F(WhatsHotJourney, ACardWhoseTournamentEndedIsHiddenUntilTheNextBuild) {
    Load();
    const std::vector<Node> cards = CardsOf<TournamentItem>();
    ASSERT_GT(cards.size(), 1u);
    const auto left = TournamentDataManager::Instance()->GetActiveCashTournaments().front();
    // The card is looked up by title, so the test does not depend on the cards standing in the
    // same order as the manager's list.
    const auto first = std::ranges::find_if(
        cards, [&](const Node& card) { return card.GetComponent<TournamentItem>()->Shown()->title == left->title; });
    // The iterator is dereferenced below, so the test has to stop here if no card carries the
    // title.
    ASSERT_NE(first, cards.end());
    // From now on the tournament route answers with this one tournament and nothing coming soon,
    // which makes the tournaments of the other cards count as ended at the next renewal.
    pilot.Stage({{"sandbox",
                  {{"fault",
                    {{"route", "type=active&playerid"},
                     {"body", {{"status", true}, {"data", {ToJson(*left)}}, {"comingSoonData", Json::array()}}}}}}}});
    pilot.Stage(R"({"clock": {"skipMinutes": 1.1}})");
    pilot.Wait(5.5);
    // Counts over the nodes collected before the renewal. The ended cards are expected to be still
    // there but inactive, since they leave the list at a build and not at a renewal.
    const auto shown = std::ranges::count_if(cards, [](const Node& card) { return card.ActiveSelf(); });
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(first->ActiveSelf());
    // The staged answer has the same content as the old record but is read into a new object, so a
    // difference here proves that the card took the answer and did not merely stay as it was.
    EXPECT_NE(first->GetComponent<TournamentItem>()->Shown(), left) << "renewed";
}

} // namespace
