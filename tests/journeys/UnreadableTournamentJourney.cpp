#include "core/Format.h"
#include "engine/Widgets.h"
#include "tests/lobby/main/LobbyTest.h"
#include "tournaments/TournamentDataManager.h"
#include "tournaments/TournamentLobby.h"
#include "tournaments/TournamentRules.h"
#include "tournaments/cards/TournamentItem.h"

#include <set>

namespace {

using testing::IsEmpty;

/// What a reply carries, and what must not show of it: each reading as a text of its own or as part of one.
struct Row {
    const char* name;
    Json set;
    std::vector<std::string> readings;
};

void PrintTo(const Row& row, std::ostream* out) {
    *out << row.name << " " << row.set;
}

class UnreadableTournamentJourney : public LobbyTest {
protected:
    /// Every list of tournaments from now on carries the members.
    void StageLists(const Json& set) {
        pilot.Stage(
            {{"sandbox", {{"fault", {{"route", "type=active"}, {"set", set}, {"applied", true}, {"times", -1}}}}}});
    }

    void OpenLobby() {
        pilot.Tap("TOURNAMENTS");
        pilot.Until("the cards",
                    [] { return TournamentLobby::Exist() && !TournamentLobby::Exist()->activeTournaments.empty(); });
        pilot.UntilGone("LoadingOverlay");
    }

    /// The texts that the lobby shows, with each card's disclaimer, which its back shows.
    std::vector<std::string> CardTexts() const {
        std::vector<std::string> texts = pilot.Texts("TournamentLobby");
        for (const auto& card : TournamentLobby::Exist()->GetNode().GetComponentsInChildren<TournamentItem>())
            texts.push_back(Label(card->GetNode().Get<Node>("disclaimer")).Text());
        return texts;
    }

    /// The count of players and the player's own place and points, as the panel shows them.
    static std::vector<std::string> Standing(const std::vector<std::string>& texts) {
        const auto players = std::ranges::find(texts, "PLAYERS"), own = std::ranges::find(texts, "YOU");
        if (players == texts.begin() || players == texts.end() || texts.end() - own < 3) return {};
        return {*(players - 1), *(own + 1), *(own + 2)};
    }

    /// The texts that hold a reading, or that are one where `whole`.
    static std::set<std::string> Seen(const std::vector<std::string>& texts, const std::vector<std::string>& readings,
                                      bool whole = false) {
        std::set<std::string> seen;
        for (const std::string& text : texts)
            for (const std::string& reading : readings)
                if (whole ? text == reading : Text::Contains(text, reading)) seen.insert(text);
        return seen;
    }
};

class UnreadableTournamentListJourney : public UnreadableTournamentJourney, public testing::WithParamInterface<Row> {};

const Row lists[] = {
    // A table whose pool would read short of a row, below zero, or grown past any figure: its tournament is not listed.
    {"WinnersOfAnotherType", {{"/data/0/tier1Prize/2/numWinners", "lots"}}, {"$15", "FAIRY DASH"}},
    {"WinnersBelowNothing", {{"/data/0/tier1Prize/2/numWinners", -4321}}, {"$-4306", "-4321", "FAIRY DASH"}},
    {"GrowthPastAFloat",
     {{"/data/1/perMinuteIntervalIncreaseValue", 1e39},
      {"/data/2/perMinuteIntervalIncreaseValue", 1e39},
      {"/data/3/perMinuteIntervalIncreaseValue", 1e39},
      {"/data/4/perMinuteIntervalIncreaseValue", 1e39}},
     {"$-", "CAPTAIN'S CUP"}},
    // A limit of buy-ins that cannot be read is not told, as none reached.
    {"BuyInsOfAnotherType",
     {{"/data/0/rebuyCount", "lots"}, {"/data/1/rebuyCount", "lots"}, {"/data/2/rebuyCount", "lots"}},
     {"Maximum amount of buy-ins reached.", "Maximum buy-ins: 0"}},
    {"BuyInsNull",
     {{"/data/0/rebuyCount", nullptr}, {"/data/1/rebuyCount", nullptr}, {"/data/2/rebuyCount", nullptr}},
     {"Maximum amount of buy-ins reached.", "Maximum buy-ins: 0"}},
};

// The list of running tournaments comes with a figure that cannot be read: nothing of it shows, and a tournament
// whose prizes cannot be read whole is not offered, while the others are.
TEST_P(UnreadableTournamentListJourney, ShowsNothingOfTheFigure) {
    Load();
    StageLists(GetParam().set);
    // Until the lobby's list is stale, and so asked again.
    pilot.Wait(121);
    OpenLobby();
    const std::vector<std::string> texts = CardTexts();
    EXPECT_THAT(Seen(texts, GetParam().readings), IsEmpty());
    EXPECT_THAT(texts, testing::Contains("SUSHI SHOWDOWN"));
}

INSTANTIATE_TEST_SUITE_P(EveryList, UnreadableTournamentListJourney, testing::ValuesIn(lists),
                         [](const testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

// A spin's reply in a round gives the count of players and the player's own standing in a form that cannot be read:
// the panel keeps the ones it showed, where it read "0 PLAYERS", "0th" and "0 Points", or "-4321 PLAYERS"; null too.
TEST_F(UnreadableTournamentJourney, ASpinsStandingThatCannotBeReadLeavesTheOneShown) {
    Load();
    OpenLobby();
    pilot.Tap("ENTER NOW");
    pilot.Until("TournamentHUD");
    pilot.UntilGone("LoadingOverlay");
    pilot.Tap("SPIN");
    pilot.Until("the spin", [&] { return pilot.Sees("Points"); });
    pilot.Wait(8);
    const std::vector<std::string> before = Standing(pilot.Texts("TournamentHUD"));
    // The player's own row is the fourth; the three above it lead.
    ASSERT_EQ(before.size(), 3);
    for (const Json& spoilt : {Json("lots"), Json(-4321), Json(1e39), Json(nullptr)}) {
        pilot.Stage({{"sandbox",
                      {{"fault",
                        {{"route", "POST slots/"},
                         {"set",
                          {{"/data/numParticipants", spoilt},
                           {"/data/topPlayersList/3/rank", spoilt},
                           {"/data/topPlayersList/3/score", spoilt}}},
                         {"applied", true}}}}}});
        pilot.Tap("SPIN");
        pilot.Wait(8);
        const std::vector<std::string> after = pilot.Texts("TournamentHUD");
        EXPECT_THAT(Seen(after, {"0", "0th", "0 Points", "-4321", "-4321th", "-4321 Points", "lots"}, true), IsEmpty())
            << spoilt;
        EXPECT_EQ(Standing(after), before) << spoilt;
    }
}

// A round on a collecting machine whose reply gives the player's count of collected symbols in a form that cannot be
// read: the bar shows no count, where it read "0/20".
TEST_F(UnreadableTournamentJourney, ACollectedCountThatCannotBeReadShowsNoCount) {
    Load();
    OpenLobby();
    pilot.Swipe("TournamentItem", {-700, 0});
    pilot.Wait(2);
    pilot.Stage({{"sandbox",
                  {{"fault",
                    {{"route", "theme=piratequest"},
                     {"set", {{"/tournamentData/cumulativeProgress/cumulativeCount", "lots"}}},
                     {"applied", true}}}}}});
    pilot.Tap("TournamentItem[3].joinButton");
    pilot.Tap("Yes");
    pilot.Until("CumulativeOverlay");
    pilot.UntilGone("LoadingOverlay");
    pilot.Wait(2);
    const std::vector<std::string> bar = pilot.Texts("CumulativeOverlay");
    EXPECT_THAT(bar, testing::Not(testing::Contains(testing::HasSubstr("/"))));
    EXPECT_THAT(bar, testing::Not(testing::Contains("lots")));
}

class UnreadableTournamentLimitJourney : public UnreadableTournamentJourney,
                                         public testing::WithParamInterface<std::pair<Json, bool>> {};

// A limit of buy-ins that cannot be read, at the end of a round: no other buy-in is offered, and no limit is said
// to be reached, where it read as one reached. One below zero is still no limit.
TEST_P(UnreadableTournamentLimitJourney, OffersAnotherBuyInOnlyWhereTheLimitAllowsIt) {
    const auto& [limit, offered] = GetParam();
    Load();
    Json set;
    for (int tournament = 0; tournament < 5; ++tournament)
        set[Format("/data/{0}/rebuyCount", tournament)] = limit;
    StageLists(set);
    pilot.Wait(121);
    OpenLobby();
    pilot.Tap("ENTER NOW");
    pilot.Until("TournamentHUD");
    pilot.UntilGone("LoadingOverlay");
    StageBackend(R"({"tournamentCredits": 50000, "spin": "lose"})");
    pilot.Tap("SPIN");
    pilot.Until("Round Complete");
    EXPECT_EQ(pilot.Sees("Want to play again?"), offered);
    EXPECT_FALSE(pilot.Sees(TournamentRules::limitTitle));
    pilot.Tap(offered ? "No" : "OK");
    pilot.Until("TournamentLobby");
}

const std::pair<Json, bool> limits[] = {{"lots", false}, {-4321, true}, {1.5, false}};

std::string LimitName(const testing::TestParamInfo<std::pair<Json, bool>>& info) {
    const char* names[] = {"OfAnotherType", "BelowZero", "AFraction"};
    return names[info.index];
}

INSTANTIATE_TEST_SUITE_P(EveryLimit, UnreadableTournamentLimitJourney, testing::ValuesIn(limits), LimitName);

} // namespace
