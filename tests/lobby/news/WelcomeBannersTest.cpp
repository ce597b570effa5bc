/*
 * Hands replies straight to BannerManager and checks how banners are grouped by priority, picked
 * by session and announced once their pictures are in. The manager is created after launch, and
 * the tests set or clear its public flags to see what a later event does to them. The last test
 * works on GameThemeManager instead and switches between lobby skins.
 */
#include "backend/AWSController.h"
#include "lobby/legacy/GameThemeManager.h"
#include "lobby/news/legacy/BannerManager.h"
#include "platform/Preferences.h"
#include "tests/support/AppTest.h"

namespace {

using TarvelClient::TarvelCallbackReturn;

class WelcomeBanners : public AppTest {
protected:
    void SetUp() override {
        pilot.LaunchAndLoad();
        BannerManager::Create();
        manager = BannerManager::Instance();
    }

    // The banners of a test differ only in priority, name and picture, so a different outcome must
    // come from one of these.
    static Json Banner(int priority, const std::string& name, const std::string& picture = "hero/gem_sale.png") {
        return {{"priority", priority},
                {"shop_level", 1},
                {"Placement", 0},
                {"tags", ""},
                {"url", AWSController::slotsDataStorageEndpoint() + picture},
                {"redirection", "openshop"},
                {"countdownIsOn", "0"},
                {"banner_name", name},
                {"start_date", "2026-01-01 00:00:00"}};
    }
    static TarvelCallbackReturn Reply(const Json& items) { return TarvelCallbackReturn({{"items", items}}); }

    // Not a mere read: each call also moves the manager on to the next session, so two calls in a
    // row can give different banners.
    std::vector<std::string> Picked() {
        std::vector<std::string> names;
        for (const WelcomeData& banner : manager->GetCurrentWelcome())
            names.push_back(banner.BannerName);
        return names;
    }

    Weak<BannerManager> manager;
};

TEST_F(WelcomeBanners, EachSessionTakesTheNextBannerOfEveryGroup) {
    manager->LoadWelcomeScreensCallback(
        Reply(Json::array({Banner(0, "a0"), Banner(1, "b0"), Banner(1, "b1"), Banner(2, "c0"), Banner(2, "c1"),
                           Banner(2, "c2"), Banner(7, "far")})));
    // The session number modulo the size of a group gives the banner. Session 1 takes index 0 of
    // one, 1 of two and 1 of three; session 2 takes 0, 0 and 2. The banner with priority 7 is not
    // picked in either.
    manager->m_currentSession = 1;
    EXPECT_EQ(Picked(), (std::vector<std::string>{"a0", "b1", "c1"}));
    EXPECT_EQ(Picked(), (std::vector<std::string>{"a0", "b0", "c2"}));
    EXPECT_EQ(Preferences::GetInt("Session"), 3);

    // The final session becomes 2. The current one has already reached 3 and is past it, so it
    // starts over at 1, in the stored preference as well.
    manager->LoadFinalSession(Reply(Json::array({{{"session", 5}}, {{"session", 2}}})));
    EXPECT_EQ(manager->m_finalSession, 2);
    EXPECT_EQ(manager->m_currentSession, 1);
    EXPECT_EQ(Preferences::GetInt("Session"), 1);
}

TEST_F(WelcomeBanners, APictureForAnEarlierReplyIsDropped) {
    // The pictures are held back long enough for all three replies to arrive before the first of
    // them.
    pilot.Stage(R"({"sandbox": {"fault": {"route": "public/hero", "delay": 2, "times": -1}}})");
    manager->LoadWelcomeScreensCallback(Reply(Json::array({Banner(0, "old"), Banner(1, "old too")})));
    pilot.Wait(0.5);
    manager->LoadWelcomeScreensCallback(Reply(Json::array({Banner(1, "new", "hero/cash_drop.png")})));
    pilot.Wait(0.5);
    manager->LoadWelcomeScreensCallback(Reply(Json::array()));
    // An empty reply has nothing to wait for and raises the flag at once.
    EXPECT_TRUE(manager->HasLoadedOne);
    EXPECT_TRUE(manager->WelcomeGroups().empty());
    // Lowered by hand, so that a late picture from either earlier reply would be noticed if it
    // raised the flag again. The wait that follows outlasts the delay.
    manager->HasLoadedOne = false;
    pilot.Wait(5);
    EXPECT_TRUE(manager->WelcomeGroups().empty());
    EXPECT_FALSE(manager->HasLoadedOne);
    EXPECT_FALSE(manager->showfirstbanner);
}

TEST_F(WelcomeBanners, TheFirstCompleteGroupRaisesTheFirstBannerFlags) {
    // Both banners are in group 0 and one picture does not exist, so the group stays incomplete
    // and no flag is raised.
    manager->LoadWelcomeScreensCallback(Reply(Json::array({Banner(0, "a"), Banner(0, "b", "hero/no_such.png")})));
    pilot.Wait(2);
    EXPECT_FALSE(manager->HasLoadedOne);
    EXPECT_FALSE(manager->showfirstbanner);
    // Now each banner has a group of its own and a picture that loads, so a group can be
    // completed.
    manager->LoadWelcomeScreensCallback(Reply(Json::array({Banner(0, "a"), Banner(3, "b", "hero/cash_drop.png")})));
    pilot.Until("the pictures", [this] { return manager->showfirstbanner; });
    EXPECT_TRUE(manager->initial_show);
    EXPECT_TRUE(manager->HasLoadedOne);
}

TEST_F(WelcomeBanners, ASkinWithoutAnAtlasKeepsThePreviousOne) {
    GameThemeManager::Create();
    const auto skins = GameThemeManager::Instance();
    ASSERT_TRUE(skins->UpdateGameThemes("midnight"));
    EXPECT_TRUE(skins->mainLobbyBG && skins->newsBorder);
    EXPECT_FALSE(skins->footerBG);
    const Color midnight = skins->currentAlphaColor;
    EXPECT_NE(midnight, Color());

    // Names are matched with their case, so "Sunset" finds no atlas. The call fails and leaves
    // themeAtlas empty, but the sprites and the color of "midnight" stay in use.
    EXPECT_FALSE(skins->UpdateGameThemes("Sunset"));
    EXPECT_FALSE(skins->themeAtlas);
    EXPECT_TRUE(skins->newsBorder);
    EXPECT_EQ(skins->currentAlphaColor, midnight);

    ASSERT_TRUE(skins->UpdateGameThemes("sunset"));
    EXPECT_TRUE(skins->mainLobbyBG);
    // A successful switch replaces every part: a sprite that the new atlas lacks becomes empty and
    // is not carried over from the skin before.
    EXPECT_FALSE(skins->newsBorder);
    EXPECT_NE(skins->currentAlphaColor, midnight);
}

} // namespace
