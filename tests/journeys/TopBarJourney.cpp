/*
 * Exercises the lobby's header: its badges and featured tiles, the free coins and their wait, and
 * the popups opened above it. Replies are staged first, and entering the standby mode then makes
 * the bar fetch its badges again. Most checks read the bar's own parts, while balances are also
 * held against the backend. The last test starts the app twice on the same saved player to see
 * what survives.
 */
#include "core/Format.h"
#include "core/Text.h"
#include "lobby/topbar/FreeCoinsButton.h"
#include "sandbox/Sandbox.h"
#include "shell/loading/LoadingIndicatorOverlay.h"
#include "shell/popups/ConfirmationOverlay.h"
#include "shell/popups/PromptOverlay.h"
#include "slots/engine/catalogue/SlotsDataManager.h"
#include "tests/lobby/topbar/TopBarTest.h"
#include "tests/support/PilotProcess.h"

using testing::Contains;
using testing::HasSubstr;

class TopBarJourney : public TopBarTest {
protected:
    // Left empty so that a test can stage what the load should meet; each one calls Load itself.
    void SetUp() override {}

    std::string FreeCoinsStatus() const { return Part("m_freeCoinsButton").Get<std::string>("currentStatus"); }
    // Compares the header with the backend's balance and not with the player's local one, so coins
    // that are shown but not banked, or the reverse, do not pass.
    void UntilTheHeaderShowsTheBackendsCoins() {
        pilot.Until(
            "the backend's balance",
            [&] { return bar->m_coinsText.Text() == Grouped(pilot.Backend().CurrentPlayer().coins); }, 5);
    }
};

TEST_F(TopBarJourney, BadgesAndTilesArriveWithTheLobby) {
    // No content at the load, so the tiles checked below come from the badges reply staged after
    // it.
    pilot.Stage(R"({"sandbox": {"content": []}})");
    Load();
    pilot.Stage(
        R"({"sandbox": {"fault": {"route": "batch/badges", "body": {"status": true, "data": {"inbox": 99, "gifts": 1, "featuredProducts": [
        {"recordType": "FEATURED", "imagePath": "content/coin_sale.png", "action": "openshop"},
        {"recordType": "FEATURED", "imagePath": "content/vip_club.png"},
        {"recordType": "NEWS", "action": "claimpromo", "arg1": "NEW"},
        {"recordType": "NEWS", "action": "claimpromo", "arg1": "OLD"},
        {"recordType": "NEWS", "action": "openshop"}]}}}}})");
    pilot.Stage(
        R"({"sandbox": {"fault": {"route": "GET promocodes", "body": {"status": true, "data": [{"promoCode": "OLD"}]}}}})");
    EnterMode(GameMode::Standby);
    pilot.Until("FeaturedContentItem");
    EXPECT_TRUE(bar->hasFeaturedActive);
    // The group starts out of view at a negative offset and has slid to its resting place, 10,
    // once the wait is over.
    EXPECT_LT(Part("featuredGroup").Get<float>("offset"), 0);
    pilot.Wait(1.6);
    EXPECT_EQ(Part("featuredGroup").Get<float>("offset"), 10);

    // Three news records give a count of 1: the code OLD is also in the promo codes reply, and the
    // record that opens the shop claims no promo.
    EXPECT_EQ(TextOf("newsNotif"), "1");
    // 99 inbox messages and 1 gift make 100, which is shown as "99+". One fewer is 99, which is
    // shown in full.
    EXPECT_EQ(TextOf("socialNotif"), "99+");
    EXPECT_THAT(pilot.Events(), Contains(HasSubstr(R"("unreadNewsItems":"1")")));
    bar->DecrementAllUnreadIndicators({}, true, {});
    EXPECT_EQ(TextOf("socialNotif"), "99");
    EXPECT_TRUE(Shows("newsNotif"));
    bar->DecrementAllUnreadIndicators(true, {}, {});
    EXPECT_FALSE(Shows("newsNotif"));

    // A reply without data clears the social badge but leaves the featured tiles in place.
    pilot.Stage(R"({"sandbox": {"fault": {"route": "batch/badges", "body": {"status": true}}}})");
    EnterMode(GameMode::Standby);
    pilot.Wait(1);
    EXPECT_FALSE(Shows("socialNotif"));
    EXPECT_TRUE(bar->hasFeaturedActive);
}

// A total of counts of which one cannot be read, or which passes what a count holds, shows nothing, where it showed
// the other count alone or one short of it.
TEST_F(TopBarJourney, BadgeCountsThatCannotBeReadShowNoTotal) {
    Load();
    // Both counts go into the JSON as written, so a string has to bring its own quotes. The
    // doubled braces are Format's escape for single ones.
    const auto badges = [&](const char* inbox, const char* gifts) {
        pilot.Stage(Json::parse(Format(R"({{"sandbox": {{"fault": {{"route": "batch/badges", "set":
            {{"/data/inbox": {0}, "/data/gifts": {1}}}, "applied": true}}}}}})",
                                       inbox, gifts)));
        EnterMode(GameMode::Standby);
        pilot.Wait(1);
    };
    // A readable pair comes first, 3 and 1 making 4, which shows that the badge works before the
    // odd values must hide it.
    badges("3", "1");
    ASSERT_EQ(TextOf("socialNotif"), "4");
    // Some pairs would add up to something believable: -4321 and 4330 make 9. The last one passes
    // the largest 32-bit integer by one.
    for (const auto& [inbox, gifts] : {std::pair(R"("lots")", "5"), std::pair("-4321", "4330"), std::pair("1e39", "5"),
                                       std::pair("[2]", "5"), std::pair("2.5", "5"), std::pair("2147483647", "1")}) {
        badges(inbox, gifts);
        EXPECT_FALSE(Shows("socialNotif")) << inbox << " and " << gifts << ": " << TextOf("socialNotif");
    }
}

TEST_F(TopBarJourney, FreeCoinsAreClaimedAndComeBackOnTime) {
    Load();
    // The reply succeeds but says nothing of coins or a wait, so the player is asked to try later
    // and can still claim.
    pilot.Stage(
        R"({"sandbox": {"fault": {"route": "FREE_COINS_LOBBY", "body": {"status": true, "data": {"status": true}}}}})");
    pilot.Tap("TopBarHUD.m_freeCoinsButton");
    pilot.Until("Please try again later to claim your bonus.");
    pilot.Tap("PromptOverlay.okayButton");

    const uint64_t before = player->Coins();
    pilot.Tap("TopBarHUD.m_freeCoinsButton");
    pilot.Until("the claim", [&] { return player->Coins() > before; });
    EXPECT_EQ(FreeCoinsStatus(), "timer");
    EXPECT_TRUE(pilot.Sees("30:00"));
    // Whether or not the double is on offer, walking away must not lose the coins.
    bar->ReturnToLobby(false, true);
    UntilTheHeaderShowsTheBackendsCoins();

    pilot.Stage(R"({"clock": {"skipMinutes": 30}})");
    pilot.Wait(1.1);
    EXPECT_EQ(FreeCoinsStatus(), "claim");
    // An extra refresh after the wait has run out must keep the claim on offer and not start the
    // wait again.
    bar->m_freeCoinsButton->UpdateFreeCoins();
    EXPECT_EQ(FreeCoinsStatus(), "claim");
}

// A wait that the speed-up's reply cannot give keeps the one before, where it read as none and offered the claim.
TEST_F(TopBarJourney, ASpeedUpWhoseWaitCannotBeReadKeepsTheWait) {
    Load();
    pilot.Tap("TopBarHUD.m_freeCoinsButton");
    pilot.Until("No Thanks");
    pilot.Tap("No Thanks");
    for (const char* wait : {R"("lots")", "-4321", "1e39"}) {
        // The speed-up is offered after a minute of waiting. Each one puts the button back to its
        // timer, so each case has to wait again.
        pilot.Wait(61);
        ASSERT_EQ(FreeCoinsStatus(), "speed");
        pilot.Stage(Json::parse(Format(R"({{"sandbox": {{"fault": {{"route": "LOBBY_COINS_SPEED_UP",
            "set": {{"/data/freeCoinsLobbyTimeRemaining": {0}}}, "applied": true}}}}}})",
                                       wait)));
        pilot.Tap("TopBarHUD.m_freeCoinsButton");
        pilot.Until("FINISH VIDEO");
        pilot.Tap("FINISH VIDEO");
        pilot.Wait(1);
        EXPECT_EQ(FreeCoinsStatus(), "timer") << wait;
    }
}

TEST_F(TopBarJourney, TheBackKeyClosesStackedPopupsFromTheTop) {
    Load();
    pilot.Tap("TopBarHUD.m_settingsButton");
    bar->OnClickShop();
    std::vector<std::string> answers;
    ConfirmationOverlay::Instance()->Open(
        "SURE?", "Really?", [&] { answers.push_back("yes"); }, [&] { answers.push_back("no"); });
    PromptOverlay::Instance()->Open("NOTE", "Read me.", [&] { answers.push_back("okay"); });

    // The reverse of the order in which they were opened. The pauses around the key let one screen
    // settle before the next is judged.
    for (const char* screen : {"PromptOverlay", "ConfirmationOverlay", "ShopOverlay", "SettingsOverlay"}) {
        pilot.Wait(0.6);
        EXPECT_TRUE(pilot.Sees(screen)) << screen;
        pilot.Back();
        pilot.Wait(0.4);
        EXPECT_FALSE(pilot.Sees(screen)) << screen;
    }
    // The back key counts as "okay" on a prompt and as "no" on a confirmation, so nothing is
    // agreed to by leaving.
    EXPECT_THAT(answers, testing::ElementsAre("okay", "no"));
}

TEST_F(TopBarJourney, CashLeavesTheHeaderAndFooterWhenItIsSwitchedOff) {
    pilot.Stage(R"({"marketing": {"settings": {"ShouldDisplayCash": false}}})");
    Load();
    for (const char* field : {"dailyEntriesContainerObject", "howToWinButton", "newsButton"})
        EXPECT_FALSE(Shows(field)) << field;
    // Shows that the bar itself is there, so the parts above are hidden by the setting.
    EXPECT_TRUE(Shows("giftsButton"));
}

TEST_F(TopBarJourney, TheHomeNeedsItsLevelAndCollectionsGiveTheButtonsBack) {
    Load();
    player->Player().player_level = SlotsDataManager::Instance()->DesignHomeUnlock() - 1;
    pilot.Tap("TopBarHUD.designHomeButton");
    pilot.Until("LEVEL REQUIREMENT");
    pilot.Back();

    // The delay keeps the request open long enough to see the buttons disabled. Closing the
    // indicator early must neither stop the collection from opening nor leave them disabled.
    pilot.Stage(R"({"sandbox": {"fault": {"route": "category=collections", "delay": 1}}})");
    pilot.Tap("TopBarHUD.collectionsButton");
    EXPECT_FALSE(Part("shopButton").Interactable());
    LoadingIndicatorOverlay::Instance()->Close();
    pilot.Until("CollectionOverlay");
    EXPECT_TRUE(Part("shopButton").Interactable());
}

TEST(TopBarRestartJourney, TheBalanceAndTheWaitSurvive) {
    const PilotProcess app("--player veteran");
    const std::string load = "until TopBarHUD\ngone LoadingOverlay\n";
    // The balance is the line just before the "+" of its button. The search begins at the second
    // line, so that there is a line before any match.
    const auto coins = [](const std::string& texts) {
        const auto lines = Text::Split(texts, "\n");
        const auto plusSign = std::find(lines.begin() + 1, lines.end(), "+");
        return plusSign == lines.end() ? "none" : *(plusSign - 1);
    };
    // "29:59" shows that the wait has begun, and three more seconds let the header reach its final
    // figure.
    const std::string claimed =
        app.Run(load + "tap TopBarHUD.m_freeCoinsButton\nuntil No Thanks\ntap No Thanks\nuntil 29:59\nwait 3\ntexts\n");
    const std::string restarted = app.Run(load + "texts\n");
    // Rules out "none", which would otherwise make the comparison of the two runs pass without a
    // balance.
    EXPECT_THAT(coins(claimed), HasSubstr(",000"));
    EXPECT_EQ(coins(restarted), coins(claimed));
    // A wait still within its 29th minute shows that it was carried over and neither dropped nor
    // begun again at 30:00.
    EXPECT_THAT(restarted, testing::ContainsRegex("29:[0-9][0-9]"));
}
