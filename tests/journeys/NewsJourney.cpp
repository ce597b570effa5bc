/*
 * Drives the news feed against staged backend content and checks which rows show, in what order,
 * and what a claim does to a row and to the badge. The fixture stages items before it loads the
 * lobby, opens the feed and reads one field from its rows. One test instead runs the app twice as
 * a separate process, to see that a claim outlasts a restart.
 */
#include "engine/world/Clock.h"
#include "lobby/news/NewsFeedItem.h"
#include "lobby/news/NewsFeedOverlay.h"
#include "lobby/topbar/TopBarHUD.h"
#include "tests/lobby/main/LobbyTest.h"
#include "tests/support/PilotProcess.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class NewsJourney : public LobbyTest {
protected:
    // Returns once the loading mark is inactive, so that a test can read the rows straight away.
    void OpenNews() {
        pilot.Tap("TopBarHUD.newsButton");
        pilot.Until("the news",
                    [] { return !NewsFeedOverlay::Exist()->GetNode().Get<Node>("m_loading").ActiveSelf(); });
    }

    /// The text of that field in every row.
    static std::vector<std::string> Column(const char* field) {
        std::vector<std::string> texts;
        for (const auto& row : NewsFeedOverlay::Exist()->GetNode().GetComponentsInChildren<NewsFeedItem>())
            texts.push_back(Label(row->GetNode().Get<Node>(field)).Text());
        return texts;
    }

    // A negative daysAgo gives a start in the future. The content doubles as the button's text, so
    // a test can tap a row by its name in capitals: "taken" is tapped as TAKEN.
    static Json Item(const char* content, double daysAgo, const char* action = "", const char* arg1 = "") {
        return {{"recordType", "NEWS"},  {"content", content},
                {"action", action},      {"arg1", arg1},
                {"buttonText", content}, {"startEpoch", Clock::UtcNow().AddDays(-daysAgo).ToUnixMilliseconds()}};
    }
    void LoadWith(const std::vector<Json>& items) {
        pilot.Stage({{"sandbox", {{"content", items}}}});
        Load();
    }
};

TEST_F(NewsJourney, ListsTheLastThirtyDaysNewestFirst) {
    // An age of 29.99 days is inside the window and 30.01 outside it. A start two days ahead sorts
    // as the newest, and a record without content or date gives no row.
    LoadWith({Item("old", 29.99), Item("too old", 30.01), Item("future", -2), {{"recordType", "NEWS"}}});
    OpenNews();
    // Opening again must not add the same rows a second time.
    NewsFeedOverlay::Exist()->Open();
    NewsFeedOverlay::Exist()->Open();
    pilot.Wait(1);
    EXPECT_THAT(Column("m_message"), ElementsAre("future", "old"));
}

TEST_F(NewsJourney, APromoRowFollowsTheBackendsAnswer) {
    LoadWith({Item("taken", 1, "claimpromo", "WELCOME"), Item("unknown", 2, "claimpromo", "NOPE"),
              Item("unlucky", 3, "claimpromo", "LUCKYDAY")});
    // Claimed directly at the backend, so that the row's own claim finds the code already used.
    pilot.Backend().Ask("POST", "promocodes/{player}", {{"promoCode", "WELCOME"}});
    StageBackend(
        R"({"fault": [{"route": "GET promocodes", "status": 400}, {"route": "POST promocodes", "status": 400}]})");
    OpenNews();
    EXPECT_TRUE(pilot.Sees("There was an error getting your claimed promos."));
    pilot.Tap("OK");
    // UNLUCKY goes first to take the staged 400 for POST, which leaves real answers for the other
    // two. The failed request keeps its caption, while the used code turns to CLAIMED and the
    // unknown one to EXPIRED.
    for (const char* caption : {"UNLUCKY", "TAKEN", "UNKNOWN"}) {
        // The previous prompt has to go first, or the wait for the next one would be met by it.
        pilot.UntilGone("PromptOverlay");
        pilot.Tap(caption);
        pilot.Until("PromptOverlay");
        pilot.Tap("OK");
    }
    EXPECT_THAT(Column("m_button"), ElementsAre("CLAIMED", "EXPIRED", "UNLUCKY"));
}

TEST_F(NewsJourney, AClaimThatOutlivesItsRowStillLowersTheBadge) {
    Load();
    const Label badge(TopBarHUD::Instance()->GetNode().Get<Node>("newsNotif"));
    EXPECT_EQ(badge.Text(), "2");
    OpenNews();
    StageBackend(R"({"fault": {"route": "POST promocodes", "delay": 1}})");
    pilot.Tap("CLAIM");
    // The reply is held back for a second, so the feed is opened again while the claim is still
    // under way.
    NewsFeedOverlay::Exist()->Open();
    pilot.Until("a lower badge", [&] { return badge.Text() == "1"; }, 3);
}

TEST(NewsRestartJourney, AClaimedPromoStaysClaimed) {
    const PilotProcess app("--player veteran");
    const std::string openNews = "until MainLobbyOverlay\ngone LoadingOverlay\nwait 1\ntap TopBarHUD.newsButton\n";
    EXPECT_THAT(app.Run(openNews + "until NewsFeedItem\ntexts\ntap CLAIM\nuntil CLAIMED\n"), HasSubstr("NEWS\n2\n"));
    EXPECT_THAT(app.Run(openNews + "until CLAIMED\ntexts\n"), HasSubstr("NEWS\n1\n"));
}

TEST_F(NewsJourney, AnyOtherActionClosesTheFeed) {
    LoadWith({Item("go", 1, "openslots")});
    OpenNews();
    pilot.Tap("GO");
    pilot.UntilGone("NewsFeedOverlay");
    EXPECT_EQ(Profile::GetGameMode(), GameMode::SlotsMenu);
}

} // namespace
