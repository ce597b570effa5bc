/*
 * Covers the older home menu: which hero banners it keeps, how banner dates and the notch shift
 * are worked out, where its buttons lead, and whether its arrows fit three screen shapes. Backend
 * answers are staged before the launch, because they must be in place when the app loads. Tests
 * that use the buttons or the layout close the main lobby before they open the menu, as the app
 * starts with the lobby open.
 */
#include "backend/AWSController.h"
#include "engine/world/Clock.h"
#include "lobby/legacy/BannerSideScroll.h"
#include "lobby/legacy/MainMenuOverlay.h"
#include "lobby/machines/ThemesOverlay.h"
#include "lobby/main/MainLobbyOverlay.h"
#include "lobby/news/legacy/RedirectionNews.h"
#include "platform/Preferences.h"
#include "player/PlayerDataManager.h"
#include "shell/support/Profile.h"
#include "tests/support/AppTest.h"

namespace {

using testing::ElementsAre;

using MainMenu = AppTest;

// Joins number and action, as in "banner_0 openslots", so one comparison checks both which items
// were kept and which number each was given.
std::vector<std::string> Names(const std::vector<std::shared_ptr<RedirectionNews>>& news) {
    std::vector<std::string> names;
    names.reserve(news.size());
    for (const auto& banner : news)
        names.push_back(banner->name + " " + banner->redirection);
    return names;
}

TEST_F(MainMenu, HeroBannersShowOnlyInTheirWindow) {
    const int64_t now = Clock::UtcNow().ToUnixMilliseconds();
    // The dates are text in milliseconds, and 86'400'000 of them make a day, so at(-1) is 24 hours
    // before the moment read above. That one reading serves all the windows.
    const auto at = [now](int64_t days) { return std::to_string(now + days * 86'400'000); };
    const auto item = [](const std::string& start, const std::string& end, const char* action, bool isCash = false,
                         const char* url = "hero/gem_sale.png") {
        return Json{{"startDate", start},    {"endDate", end}, {"url", url},
                    {"redirection", action}, {"arg1", ""},     {"isCash", isCash}};
    };
    // The first and last items are the ones that remain. Those between are over, not yet begun,
    // unreadable in their date, cash while cash is switched off, a sign-in offer, or without a
    // picture.
    const Json items = Json::array({
        item("", "", "openslots"),
        item(at(-2), at(-1), "over"),
        item(at(1), at(2), "soon"),
        item("tomorrow", "", "unreadable"),
        item(at(-1), "", "opencashprizes", true),
        item("", at(1), "googlelogin"),
        item("", "", "missing", false, "hero/no_such_picture.png"),
        item(at(-1), at(1), "openshop"),
    });
    pilot.Stage(
        {{"sandbox",
          {{"fault", {{"route", "GET settings?category=hero"}, {"body", {{"status", true}, {"items", items}}}}}}}});
    pilot.Stage(R"({"marketing": {"settings": {"ShouldDisplayCash": false}}})");
    pilot.LaunchAndLoad();
    // Set after loading and before Open(), so the menu already finds a signed-in player when it
    // gathers its banners.
    AWSController::Instance()->currentAuthStatus = AWSController::AuthType::Google;

    const auto menu = MainMenuOverlay::Instance();
    menu->Open();
    pilot.Until("the banners", [&] { return menu->news.size() == 2 && menu->news.back()->image; });
    // A sign-in offer that a signed-in player does not see still takes its number.
    EXPECT_THAT(Names(menu->news), ElementsAre("banner_0 openslots", "banner_3 openshop"));
}

TEST_F(MainMenu, BannerDatesAndTheNotchShift) {
    const DateTime never = DateTime::MinValue();
    // Empty text gives the default that was passed in, while text that is not one whole number in
    // range gives no date at all, so an open end differs from an unreadable one. "12 34" and "1.5"
    // fail although they begin with digits, and the twenty nines do not fit in 64 bits.
    for (const auto& [text, date] : std::initializer_list<std::pair<const char*, std::optional<DateTime>>>{
             {"", never},
             {"0", DateTime(1970, 1, 1)},
             {"1700000000000", DateTime::FromUnixMilliseconds(1'700'000'000'000)},
             {"-5", DateTime::FromUnixMilliseconds(-5)},
             {"12 34", std::nullopt},
             {"soon", std::nullopt},
             {"1.5", std::nullopt},
             {"99999999999999999999", std::nullopt}})
        EXPECT_EQ(BannerDate(text, never), date) << text;

    EXPECT_EQ(SafeAreaShift({{0, 0}, {0, 0}}), 0);
    EXPECT_EQ(SafeAreaShift({{0, 0}, {1280, 720}}), 0);
    // A left edge at 88 gives a shift of 0.88, a hundredth for each pixel. An empty area, or one
    // that starts at 0, gives none.
    EXPECT_EQ(SafeAreaShift({{88, 0}, {1192, 720}}), 0.88f);
}

TEST_F(MainMenu, LeadsToTheThemesScreenFromItsStart) {
    pilot.LaunchAndLoad();
    MainLobbyOverlay::Exist()->Close();
    // Planted so that the check for the missing key below proves the menu removed a stored
    // position, and not that there was none.
    Preferences::SetFloat("scrollPos", 0.7f);
    MainMenuOverlay::Instance()->Open();
    pilot.Wait(1);
    pilot.Tap("SLOTS");
    pilot.Until("ThemesOverlay");
    EXPECT_FALSE(Preferences::HasKey("scrollPos"));
    EXPECT_EQ(Profile::GetGameMode(), GameMode::SlotsMenu);
    // The menu must be out of sight but not destroyed, hence the two different questions here.
    EXPECT_FALSE(pilot.Sees("MainMenuOverlay"));
    EXPECT_TRUE(MainMenuOverlay::Exist());
}

TEST_F(MainMenu, TournamentsWaitForLevelSix) {
    pilot.LaunchAndLoad();
    MainLobbyOverlay::Exist()->Close();
    const auto menu = MainMenuOverlay::Instance();
    menu->Open();
    // Level 5 is the last that is refused and level 6 the first that is let in, so the two calls
    // cover both sides of the limit. A refusal must also leave the game mode alone.
    PlayerDataManager::Instance()->SetExperience(0, 100, 5);
    menu->OnClickTournament();
    pilot.Until("You have to be level 6 to unlock this feature.");
    EXPECT_EQ(Profile::GetGameMode(), GameMode::Standby);
    pilot.Tap("OK");
    PlayerDataManager::Instance()->SetExperience(0, 100, 6);
    menu->OnClickTournament();
    pilot.Until("TournamentLobby");
    EXPECT_EQ(Profile::GetGameMode(), GameMode::TournamentLobby);
}

/// At 4:3, 16:9 and 21:9.
class MainMenuLayout : public AppTest, public testing::WithParamInterface<int> {
protected:
    // GetParam() can be used this early because gtest sets the parameter before it constructs the
    // fixture. With the height fixed at 1080, a width of 1440 gives 4:3 and 2520 gives 21:9.
    MainMenuLayout() : AppTest({.width = GetParam(), .height = 1080}) {}
};

TEST_P(MainMenuLayout, TheBannerArrowsStayOnTheScreen) {
    pilot.LaunchAndLoad();
    MainLobbyOverlay::Exist()->Close();
    const auto menu = MainMenuOverlay::Instance();
    menu->Open();
    pilot.Until("the banners", [&] { return !menu->news.empty() && menu->news.front()->image; });
    pilot.Wait(1);
    // The menu's own bounds serve as the screen, in the same world space as the arrows, so the
    // edges compare without conversion.
    const Rect screen = menu->GetNode().WorldBounds();
    const Node banners = menu->GetNode().Get<Node>("sideBannerScroll");
    for (const char* arrow : {"previousButton", "nextButton"}) {
        const Rect bounds = banners.Get<Node>(arrow).WorldBounds();
        EXPECT_GE(bounds.min.x, screen.min.x) << arrow;
        EXPECT_LE(bounds.max.x, screen.max.x) << arrow;
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, MainMenuLayout, testing::Values(1440, 1920, 2520));

} // namespace
