/*
 * Moves the player through the places of a tournament and checks the share of the field that the
 * listing reports with each. The rivals' scores come from the same standings the backend uses. The
 * player's own score is then written into the entry, and the listing is fetched again after each
 * change.
 */
#include "sandbox/areas/tournaments/Standings.h"
#include "tests/support/SandboxTest.h"

namespace {

using namespace sandbox;
using namespace sandbox::tournaments;

class SandboxTournaments : public SandboxTest {
protected:
    Json Listed(const std::string& id) {
        const Json reply = Get("tournaments/list/?type=active&playerid={player}");
        for (const Json& tournament : reply["data"])
            if (tournament["tournamentId"] == id) return tournament;
        // A missing tournament marks the test as failed but does not stop it, as the caller needs
        // a value back.
        ADD_FAILURE() << id << " is not listed";
        return {};
    }
};

TEST_F(SandboxTournaments, APlaceIsToldAsATopShareOnlyBelowTheLeadersAndInTheTopHalf) {
    const Json first = Get("tournaments/list/?type=active&playerid={player}")["data"].at(0);
    const std::string id = first["tournamentId"];
    ASSERT_EQ(Post("tournaments/buyin/" + id + "/{player}")["status"], true);

    std::vector<int64_t> scores;
    backend.Edit([&](World& world) {
        for (const Place& place : Standings(world.CurrentPlayer(), *Tournament::Find(id)).places)
            if (!place.isPlayer) scores.push_back(place.score);
    });
    const int players = static_cast<int>(scores.size()) + 1;
    // With at least 41 players the top half reaches place 20, so places 11 to 20 are sure to
    // exercise the percentage.
    ASSERT_GT(players, 40);

    const Json last = Listed(id);
    EXPECT_EQ(last["playersRank"], players);
    EXPECT_EQ(last["playersRankPercent"], 0) << "the last place";

    // Just above each rival in turn, the player takes every place from the second to the last but one.
    for (const int64_t score : scores) {
        backend.Edit(
            [&](World& world) { world.CurrentPlayer().State<Entries>().byId[id].bestEarlierScore = score + 1; });
        const Json listed = Listed(id);
        const int rank = listed["playersRank"];
        const int percent = listed["playersRankPercent"];
        // The top ten and the lower half are told no share, which the reply writes as 0.
        if (rank <= 10 || rank * 2 > players) {
            EXPECT_EQ(percent, 0) << "place " << rank;
        } else {
            EXPECT_LE(percent, 50) << "place " << rank;
            // Together the two bounds mean the share rounded up. For place 12 of 45 it is 26.7, so
            // 27 passes: 27 * 45 = 1215 is at least 1200, and 26 * 45 = 1170 is below it.
            EXPECT_GE(percent * players, rank * 100) << "place " << rank << ": no better than the truth";
            EXPECT_LT((percent - 1) * players, rank * 100) << "place " << rank;
        }
    }
}

} // namespace
