/*
 * Signs guests and accounts in to the sandbox backend and checks which player each sign-in yields.
 * Both helpers post to the same address and differ in the fields they send, so a test steers the
 * result by the device, the account and the order of its calls. The backend keeps its players
 * between the calls of a test, and the current player is the one who signed in last.
 */
#include "tests/support/SandboxTest.h"

namespace sandbox {
namespace {

struct SandboxSignIn : SandboxTest {
    SandboxSignIn() : SandboxTest(false) {}

    Json Guest(const std::string& device, bool isExplicit = false) {
        return Post("player", {{"identityType", "GUEST"}, {"deviceId", device}, {"explicitGuest", isExplicit}});
    }
    Json Google(const std::string& device, const std::string& account) {
        return Post("player", {{"identityType", "GOOGLE"},
                               {"deviceId", device},
                               {"googleUserId", account},
                               {"googleToken", "a-secret-token"}});
    }
};

TEST_F(SandboxSignIn, ADeviceKeepsItsPlayerUntilTheyAreErased) {
    Stage(R"({"player": {"coins": 77}})");
    const Json first = Guest("phone");
    EXPECT_EQ(first["newInstall"], true);
    EXPECT_EQ(backend.CurrentPlayer().coins, 77);
    EXPECT_NE(Guest("tablet")["playerId"], first["playerId"]);

    const Json again = Guest("phone");
    EXPECT_EQ(again["playerId"], first["playerId"]);
    EXPECT_EQ(again["reInstall"], true);

    // The repeated sign-in above made the phone's player current again. Without it the erasure
    // would hit the tablet's player, and the phone would keep its old id.
    backend.Edit([](World& world) { world.ErasePlayer(world.CurrentPlayer()); });
    const Json afresh = Guest("phone");
    EXPECT_NE(afresh["playerId"], first["playerId"]);
    EXPECT_EQ(afresh["newInstall"], true);
}

TEST_F(SandboxSignIn, AnAccountAdoptsTheGuestPaysOnceAndFollowsItsOwner) {
    const Json id = Guest("phone")["playerId"];
    // Read before the link, so that the balance at the end shows 500,000 added once for two
    // sign-ins to the account.
    const int64_t coins = backend.CurrentPlayer().coins;
    const Json linked = Google("phone", "ann");
    EXPECT_EQ(linked["playerId"], id);
    EXPECT_EQ(linked["googleConnectReward"]["reward"]["cur3"], 500'000);

    const Json elsewhere = Google("tablet", "ann");
    EXPECT_EQ(elsewhere["playerId"], id);
    EXPECT_FALSE(elsewhere.contains("googleConnectReward"));
    EXPECT_EQ(backend.CurrentPlayer().coins, coins + 500'000);

    const Json reinstalled = Guest("phone");
    EXPECT_EQ(reinstalled["federatedIdentityData"]["googleUserId"], "ann");
    EXPECT_THAT(JsonText(reinstalled), testing::Not(testing::HasSubstr("a-secret-token")));
    // An explicit guest sign-in on the linked phone must not bring back the account that a plain
    // one does.
    EXPECT_FALSE(Guest("phone", true).contains("federatedIdentityData"));
    EXPECT_NE(Google("phone", "bob")["playerId"], id);
}

} // namespace
} // namespace sandbox
