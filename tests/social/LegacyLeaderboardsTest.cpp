/*
 * Feeds replies by hand to the leaderboard and to a friend row, both opened through the gallery,
 * and checks the rows that come of them. The callbacks are called directly, so a test picks the
 * exact body, and a few frames are then run before the rows are counted. Rows reads the open
 * overlay, so a leaderboard has to be on screen first.
 */
#include "shell/startup/GameLoader.h"
#include "social/legacy/FriendItem.h"
#include "social/legacy/LeaderboardsOverlay.h"
#include "tests/support/AppTest.h"
#include "tools/gallery/Gallery.h"

namespace {

using LegacyLeaderboardsTest = AppTest;
using TarvelClient::TarvelCallbackReturn;

int Rows() {
    return LeaderboardsOverlay::Exist()->GetNode().Get<Node>("m_container").ChildCount();
}

TEST_F(LegacyLeaderboardsTest, RowsComeTenAtATimeUpToAHundred) {
    Gallery::Show(pilot, Gallery::Find("LeaderboardsOverlay"));
    EXPECT_THAT(pilot.Texts(), testing::Contains("4."));
    const auto board = LeaderboardsOverlay::Exist();
    Json items = Json::array();
    for (int entry = 0; entry < 250; ++entry)
        items.push_back({{"name", "Ann"}, {"avatar", ""}, {"score", std::to_string(1'200'000 + entry)}});
    // Takes away the rows that the gallery's own reply brought, so the counts below belong to this
    // reply.
    board->ClearLeaderboard();
    board->LoadLeaderboardCallback(TarvelCallbackReturn({{"items", items}}));
    pilot.Frames(2);
    EXPECT_EQ(Rows(), 10);
    const ScrollView scroll(board->GetNode().Get<Node>("m_scroll"));
    // Thirty scrolls to the end are far more than the nine further tens needed to get from 10 to
    // 100, so the count shows the cap and not a lack of scrolling.
    for (int screen = 0; screen < 30; ++screen) {
        scroll.SetVerticalPosition(0);
        pilot.Frames(2);
    }
    EXPECT_EQ(Rows(), 100);
    EXPECT_THAT(pilot.Texts(), testing::Contains("1,200,000"));

    board->ClearLeaderboard();
    board->LoadLeaderboardCallback(TarvelCallbackReturn::FromBody(
        R"({"items": [{"name": "a", "avatar": "", "score": 0}, {"name": "b", "avatar": "", "score": "500"},
                      {"name": "c", "avatar": "", "score": -3}, {"name": "d", "avatar": "", "score": 750},
                      {"name": "e", "avatar": "", "score": "lots"}]})"));
    pilot.Frames(2);
    // Rows b and d stay, with scores of "500" and 750. A score of 0, -3 or "lots" gets no row.
    EXPECT_EQ(Rows(), 2);
    EXPECT_THAT(pilot.Texts(), testing::IsSupersetOf({"B", "D", "500", "750"}));

    // Items of the wrong kind and items left out both end in the empty board's words.
    for (const char* body : {R"({"items": "none"})", R"({"status": true})"}) {
        board->ClearLeaderboard();
        board->LoadLeaderboardCallback(TarvelCallbackReturn::FromBody(body));
        pilot.Frames(2);
        EXPECT_EQ(Rows(), 0);
        EXPECT_TRUE(pilot.Sees("No scores yet")) << body;
    }

    pilot.Tap("BIGGEST WINS");
    EXPECT_EQ(Rows(), 0) << "Cleared before the reply.";
    pilot.Until("4.");
}

TEST_F(LegacyLeaderboardsTest, AFriendTheBackendCannotFindLosesTheRow) {
    Gallery::Show(pilot, Gallery::Find("FriendItem"));
    pilot.Wait(1);
    const Node rows = GameLoader::Instance()->GetNode().Children().back().Get<Node>("rows");
    EXPECT_EQ(rows.ChildCount(), 3);
    const auto row = rows.Child(0).GetComponent<FriendItem>();
    const Label coins(row->GetNode().Get<Node>("chipsText"));
    // Coins may come as text or as a number: 999 is shown whole, 1,500,000 is shortened.
    for (const auto& [body, shown] : {std::pair(R"({"coins": "999"})", "999"), {R"({"coins": 1500000})", "1.5M"}}) {
        row->FacebookUserCallback(TarvelCallbackReturn::FromBody(body));
        EXPECT_EQ(coins.Text(), shown);
    }
    row->FacebookUserCallback(TarvelCallbackReturn::Timeout());
    pilot.Frames(1);
    EXPECT_EQ(rows.ChildCount(), 2);
}

} // namespace
