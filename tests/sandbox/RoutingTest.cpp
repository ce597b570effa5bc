/*
 * Checks how a request finds its route or file, and how staged faults change what comes back. The
 * first test uses a registry of its own and the second a Sandbox over a temporary folder, while
 * the others send raw messages to the fixture's backend. The fault tests compare the reply the
 * caller gets with what the backend really did, since a spoilt reply and an undone call are
 * separate matters.
 */
#include "core/Files.h"
#include "sandbox/world/Registry.h"
#include "tests/support/SandboxTest.h"

namespace sandbox {
namespace {

using SandboxRouting = SandboxTest;

TEST_F(SandboxRouting, TheMostPreciseRouteGetsTheUnescapedValues) {
    Registry registry;
    // The general patterns are registered before the precise ones that overlap them, so taking the
    // first match would fail. The handlers never run here, as only the lookup is tested.
    for (const char* pattern : {"gifts/{player}/{gift}", "gifts/all/{player}", "video/{placement}",
                                "video/PROMO_{code}", "list/?type=active&id={player}", "list", "files/{path...}"})
        registry.Get(pattern, [pattern](Request&) -> Json { return {{"pattern", pattern}}; });

    // An escaped slash must not split a segment: A%2FB is matched as one piece and only then
    // becomes A/B. Query values may come in another order than in the pattern, and are kept under
    // their own name as well as the placeholder's, here id and player.
    const std::tuple<std::string, std::string, Pattern::Values> cases[] = {
        {"gifts/7/rose", "gifts/{player}/{gift}", {{"player", "7"}, {"gift", "rose"}}},
        {"gifts/all/7", "gifts/all/{player}", {{"player", "7"}}},
        {"video/PROMO_A%2FB", "video/PROMO_{code}", {{"code", "A/B"}}},
        {"video/SHOP", "video/{placement}", {{"placement", "SHOP"}}},
        {"list?id=7&type=active", "list/?type=active&id={player}", {{"id", "7"}, {"player", "7"}, {"type", "active"}}},
        {"list/?type=past", "list", {{"type", "past"}}},
        {"files/a/b.png", "files/{path...}", {{"path", "a/b.png"}}},
    };
    for (const auto& [address, pattern, values] : cases) {
        const Registry::Route* route = registry.FindRoute("GET", "/prod/" + address);
        // Compares addresses, so it must be the very route in the registry. It also stops the test
        // before a null route is used.
        ASSERT_EQ(route, &registry.routes.at("GET /prod/" + pattern)) << address;
        EXPECT_EQ(route->pattern.Match("/prod/" + address), values);
    }
    // One segment too few, the wrong method and a pattern registered twice are all turned down,
    // the last with an exception.
    EXPECT_FALSE(registry.FindRoute("GET", "/prod/gifts/7"));
    EXPECT_FALSE(registry.FindRoute("POST", "/prod/list"));
    EXPECT_THROW(registry.Get("list", {}), std::logic_error);
}

TEST_F(SandboxRouting, OnlyBundlesAndPublicPicturesAreServed) {
    const auto folder = Files::MakeTemporaryDirectory();
    // Declared before the Sandbox, so the folder is removed only after the Sandbox is gone, and
    // also when an assertion ends the test early.
    const ScopeExit tidy([&] { std::filesystem::remove_all(folder); });
    // Each file contains its own name, so the body of a reply tells which file was served.
    for (const std::string name : {"bundles/level1", "pictures/public/flag/El Salvador.webp", "pictures/private.webp"})
        ASSERT_TRUE(Files::Replace(folder / name, name));
    Sandbox storage({.clock = [this] { return now; }, .assetDirectory = folder});

    EXPECT_EQ(storage.Handle({"GET", "/vek-casino/2.8.0/android/level1"}).body, "bundles/level1");
    EXPECT_EQ(storage.Handle({"GET", "/public/flag/El%20Salvador.png"}).body, "pictures/public/flag/El Salvador.webp");
    // All three lead to the private picture, which exists, so a 404 cannot come from a missing
    // file. The first relies on an absolute path replacing the folder it is joined to, and the
    // others hide the way up in escaped dots or an escaped slash.
    for (const std::string& target : std::vector<std::string>{"/public/" + (folder / "pictures/private.webp").string(),
                                                              "/public/%2E%2E/private.png",
                                                              "/vek-casino/2.8.0/android/..%2Fpictures%2Fprivate.webp"})
        EXPECT_EQ(storage.Handle({"GET", target}).status, 404) << target;
}

TEST_F(SandboxRouting, AnUnknownRouteIsAFaultButAMissingFileIsNot) {
    EXPECT_EQ(backend.Handle({"GET", "/public/none.png"}).status, 404);
    EXPECT_EQ(backend.Handle({"GET", "/prod/nowhere"}).status, 404);
    // A single entry shows that the missing picture recorded no fault. The exchange also empties
    // the list, so the expected fault does not stay in it.
    EXPECT_THAT(std::exchange(faults, {}), testing::ElementsAre(testing::HasSubstr("GET nowhere")));
}

TEST_F(SandboxRouting, AStagedFaultSpoilsOnlyItsCallsAndTakesEffectOnlyIfAsked) {
    const auto install = [&](const char* device) {
        return backend.Handle({"POST", "/prod/player", {}, JsonText({{"deviceId", device}})});
    };
    Stage(R"({"credentials": "optional", "fault": [{"route": "POST player", "status": 502, "body": "<html>"},
                                                   {"route": "POST player", "drop": true, "applied": true}]})");
    // Another route passes untouched and uses up neither fault. The two installs then take them in
    // the order staged.
    EXPECT_EQ(backend.Handle({"POST", "/prod/callhome"}).status, 200);
    EXPECT_EQ(install("refused").body, "<html>");
    EXPECT_EQ(install("dropped").status, 0);
    // The refused install was undone, so this device is still new. The dropped one took effect
    // although no reply arrived, so its device is already known.
    EXPECT_EQ(ParseJson(install("refused").body)["newInstall"], true);
    EXPECT_EQ(ParseJson(install("dropped").body)["newInstall"], false);
}

// One amount of a real reply spoilt, as a journey needs it: the rest of the reply is the backend's own, and the call
// is undone unless it is to take effect.
TEST_F(SandboxRouting, AStagedEditChangesMembersOfTheRealReplyAndUndoesTheCallUnlessApplied) {
    Stage(R"({"credentials": "optional"})");
    const HttpMessage claim{"POST", "/prod/rewards/" + backend.CurrentPlayer().id + "/FREE_COINS_LOBBY"};
    const int64_t coins = backend.CurrentPlayer().coins;
    // The members are named by JSON pointers. The missing array is created, and the dash at the
    // end of its path appends the item.
    Stage(R"({"fault": {"route": "FREE_COINS_LOBBY", "unset": ["/data/rewardData/prizeValue"],
                        "set": {"/data/rewardData/totalPrize": -4321, "/data/added/-": "item"}}})");
    const Json spoilt = ParseJson(backend.Handle(claim).body);
    EXPECT_EQ(spoilt["data"]["rewardData"]["totalPrize"], -4321);
    EXPECT_FALSE(spoilt["data"]["rewardData"].contains("prizeValue"));
    EXPECT_EQ(spoilt["data"]["rewardData"]["prizeType"], "cur3");
    EXPECT_EQ(spoilt["data"]["added"], Json::array({"item"}));
    EXPECT_EQ(backend.CurrentPlayer().coins, coins);
    // The log keeps both versions: the reply as sent, and the one the backend made before the
    // edit.
    const Exchange exchange = backend.Sent("FREE_COINS_LOBBY").back();
    EXPECT_FALSE(exchange.acted);
    EXPECT_EQ(exchange.reply, spoilt);
    EXPECT_GT(exchange.unspoilt["data"]["rewardData"]["totalPrize"], 0);

    // Undone, so the bonus is still there to claim.
    Stage(R"({"fault": {"route": "FREE_COINS_LOBBY", "set": {"/data/rewardData/totalPrize": 1}, "applied": true}})");
    const Json applied = ParseJson(backend.Handle(claim).body);
    EXPECT_EQ(applied["data"]["rewardData"]["totalPrize"], 1);
    // The reply says 1, but the player gets the real amount, which is at least prizeValue.
    EXPECT_GE(backend.CurrentPlayer().coins, coins + applied["data"]["rewardData"]["prizeValue"].get<int64_t>());
    EXPECT_TRUE(backend.Sent("FREE_COINS_LOBBY").back().acted);

    // A pointer must begin with a slash, so this fault is rejected when it is staged and not at
    // the next call.
    EXPECT_ANY_THROW(Stage(R"({"fault": {"route": "FREE_COINS_LOBBY", "set": {"data": 1}}})"));
}

} // namespace
} // namespace sandbox
