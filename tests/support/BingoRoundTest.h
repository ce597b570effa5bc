/*
 * Launches the app for tests that play bingo rounds with the sandbox as backend. `SetUp` stages
 * the player before the launch, and only afterwards reaches for the live player manager. Tests
 * steer the backend with orders in JSON, and compare what the app holds with what the backend has
 * on record.
 */
#pragma once

#include "bingo/BingoDataManager.h"
#include "bingo/round/BingoController.h"
#include "bingo/round/BingoHUD.h"
#include "bingo/round/cards/BingoCard.h"
#include "player/PlayerDataManager.h"
#include "sandbox/Sandbox.h"
#include "tests/support/AppTest.h"
#include "tools/pilot/BingoPlay.h"

/// The loaded app, for a player who is far from the next level and daubs by hand.
class BingoRoundTest : public AppTest {
protected:
    using AppTest::AppTest;

    void SetUp() override {
        Stage(R"({"player": {"level": 900, "coins": 5000000}})");
        pilot.LaunchAndLoad();
        Player()->EnableAutoDaub(false);
    }

    void Stage(const std::string& sandboxOrders) { pilot.Stage({{"sandbox", Json::parse(sandboxOrders)}}); }
    /// The next request that contains `route` succeeds with this `data`.
    void Answer(const std::string& route, const std::string& data) {
        // Two statuses: the flag inside the body, and the 200 of the HTTP reply that carries it.
        const Json body = {{"status", true}, {"data", Json::parse(data)}};
        pilot.Stage({{"sandbox", {{"fault", {{"route", route}, {"status", 200}, {"body", body}}}}}});
    }
    size_t Sent(const std::string& call) { return pilot.Backend().Sent(call).size(); }

    void ExpectWalletsAgree() {
        EXPECT_EQ(Player()->Coins(), static_cast<uint64_t>(pilot.Backend().CurrentPlayer().coins));
        EXPECT_EQ(Player()->Diamonds(), pilot.Backend().CurrentPlayer().diamonds);
    }

    static Weak<PlayerDataManager> Player() { return PlayerDataManager::Instance(); }
    static Weak<BingoDataManager> Bingo() { return BingoDataManager::Instance(); }
    // Needs the round's HUD to be up, since the controller is read through it.
    static Weak<BingoController> Round() { return BingoHUD::Exist()->controller; }
};
