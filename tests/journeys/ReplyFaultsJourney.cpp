#include "engine/Widgets.h"
#include "sandbox/Sandbox.h"
#include "tests/lobby/main/LobbyTest.h"
#include "tools/pilot/BingoPlay.h"
#include "tools/pilot/SlotsPlay.h"
#include "tournaments/TournamentLobby.h"
#include "tournaments/cards/TournamentItem.h"

#include <functional>

namespace {

/// A call on the main road, and how a player comes to it.
struct Route {
    const char* name;
    /// Part of "METHOD address".
    const char* call;
    /// Before the fault is staged; none when the fault holds from launch.
    std::function<void(Pilot&)> before;
    /// What makes the call.
    std::function<void(Pilot&)> make;
};

struct Spoilt {
    const char* name;
    const char* fault;
};

void PrintTo(const Route& route, std::ostream* out) {
    *out << route.call;
}

void PrintTo(const Spoilt& spoilt, std::ostream* out) {
    *out << spoilt.fault;
}

const Spoilt spoilts[] = {
    {"Dropped", R"({"drop": true, "times": -1})"},
    {"Late", R"({"delay": 6})"},
    {"Stalled", R"({"stall": true})"},
    {"Html502", R"({"status": 502, "body": "<html><body><h1>502 Bad Gateway</h1></body></html>", "times": -1})"},
    {"StatusAlone", R"({"body": {"status": true}, "times": -1})"},
    {"MemberRemoved", R"({"mangle": "remove", "times": -1})"},
    {"WrongType", R"({"mangle": "retype", "times": -1})"},
    {"IndexOutOfRange", R"({"mangle": "reindex", "times": -1})"},
};

void Lobby(Pilot& pilot) {
    pilot.LaunchAndLoad();
    pilot.Wait(0.5);
}

void TournamentCards(Pilot& pilot) {
    Lobby(pilot);
    pilot.Tap("TOURNAMENTS");
    pilot.Until("the cards",
                [] { return TournamentLobby::Exist() && !TournamentLobby::Exist()->activeTournaments.empty(); });
    pilot.UntilGone("LoadingOverlay");
}

const Route routes[] = {
    {"SignIn", "POST player", nullptr, [](Pilot& pilot) { pilot.Launch(); }},
    {"Login", "batch/login/", nullptr, [](Pilot& pilot) { pilot.Launch(); }},
    {"Badges", "batch/badges/", nullptr, [](Pilot& pilot) { pilot.Launch(); }},
    {"Friends", "player/friends/", nullptr, [](Pilot& pilot) { pilot.Launch(); }},
    {"ServerTime", "util?param=servertime", nullptr, [](Pilot& pilot) { pilot.Launch(); }},
    {"News", "GET promocodes", nullptr, [](Pilot& pilot) { pilot.Launch(); }},
    {"FreeCoins", "FREE_COINS_LOBBY", Lobby, [](Pilot& pilot) { pilot.Tap("TopBarHUD.m_freeCoinsButton"); }},
    {"SlotLoad", "GET slots?", Lobby, [](Pilot& pilot) { SlotsPlay::Open(pilot, Theme::Fairy); }},
    {"Spin", "POST slots/",
     [](Pilot& pilot) {
         Lobby(pilot);
         SlotsPlay::Enter(pilot, Theme::Fairy);
     },
     [](Pilot& pilot) { SlotsPlay::Spin(pilot); }},
    {"BingoLists", "bingo/list/", Lobby, [](Pilot& pilot) { pilot.Tap("MainLobbyOverlay.bingoButton"); }},
    {"BingoDetails", "bingo/details/", Lobby, [](Pilot& pilot) { BingoPlay::Join(pilot, 1); }},
    {"Purchase", "POST iap/",
     [](Pilot& pilot) {
         Lobby(pilot);
         pilot.Tap("TopBarHUD.shopButton");
         pilot.Tap("ShopOverlay.m_defaultToggle");
     },
     [](Pilot& pilot) {
         pilot.Tap("ShopOverlay.coinIAP[1]");
         pilot.Until("PAY");
         pilot.Tap("PAY");
     }},
    {"TournamentLists", "tournaments/list/", Lobby, [](Pilot& pilot) { pilot.Tap("TOURNAMENTS"); }},
    {"TournamentDetails", "tournaments/details/", TournamentCards,
     [](Pilot&) {
         Button(TournamentLobby::Exist()->activeTournaments.at(0)->GetNode().Get<Node>("joinButton")).Click();
     }},
    {"TournamentBuyIn", "tournaments/buyin/", TournamentCards,
     [](Pilot& pilot) {
         Button(TournamentLobby::Exist()->activeTournaments.at(1)->GetNode().Get<Node>("joinButton")).Click();
         pilot.Until("enter this tournament");
         pilot.Tap("Yes");
     }},
};

class ReplyFaultsJourney : public AppTest, public testing::WithParamInterface<std::tuple<Route, Spoilt>> {};

// However a reply goes wrong, the app shows its error or carries on, with some way on, and stays playable.
TEST_P(ReplyFaultsJourney, TheAppNeitherBreaksNorHangs) {
    const auto& [route, spoilt] = GetParam();
    if (route.before) route.before(pilot);
    Json fault = Json::parse(spoilt.fault);
    fault["route"] = route.call;
    pilot.Stage({{"sandbox", {{"fault", fault}}}});
    route.make(pilot);

    pilot.Wait(8);
    // Long enough for a stalled call to time out and be sent again.
    pilot.Until("a way on", [&] { return !pilot.Controls().empty(); }, 60);
    EXPECT_FALSE(pilot.Backend().Sent(route.call).empty()) << "the call was never made";
    pilot.Monkey(20);
}

INSTANTIATE_TEST_SUITE_P(EveryRoute, ReplyFaultsJourney,
                         testing::Combine(testing::ValuesIn(routes), testing::ValuesIn(spoilts)), [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

} // namespace
