/*
 * Follows an outside request from its address to the screen it opens. The first test parses
 * addresses with no app running. The others load the lobby, then pass an action in as a full
 * address through the pilot or straight to DeepLinkManager, and judge the result by screens, game
 * mode, events or recorded device calls. Two tests turn on timing: one sets the launch address
 * before loading, the other sends actions in the middle of a reload.
 */
#include "backend/login/CasinoServer.h"
#include "core/Uri.h"
#include "engine/world/Application.h"
#include "engine/world/Scenes.h"
#include "lobby/topbar/TopBarHUD.h"
#include "services/links/DeepLinkManager.h"
#include "tests/lobby/main/LobbyTest.h"
#include "tests/support/Actions.h"
#include "tests/support/Recorded.h"

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

class LinksJourney : public LobbyTest {
protected:
    // The text is pasted in as it stands, so a caller can append "&arg1=..." but must
    // percent-encode special characters itself.
    void Follow(const std::string& query) { pilot.Link("brivanacasino://?action=" + query); }
    static void Act(const std::string& action) { DeepLinkManager::Instance()->ProcessAction(action, "", "", true); }
};

TEST(AppActionTest, ReadsTheQueryOrElseThePath) {
    // Query values are decoded and "FALSE" counts as false, while "no" leaves the default. An arg2
    // without arg1 is dropped. In a path, a leading "1" becomes claimpromo, "A%20B" stays encoded
    // and segments after the fourth are ignored.
    const std::pair<const char*, AppAction> cases[] = {
        {"brivanacasino://?action=promo&arg1=A%20B&arg2=false&returnToHome=FALSE", {"promo", "A B", "false", false}},
        {"brivanacasino://?action=openshop&arg2=lonely&returnToHome=no", {"openshop"}},
        {"https://host/1/A%20B", {"claimpromo", "A%20B"}},
        {"https://host/purchase/coins/offer/false/more", {"purchase", "coins", "offer", false}},
        {"https://host/openshop?from=mail", {}},
        {"brivanacasino://openshop", {}},
    };
    ExpectActions(cases, AppAction::FromLink);
}

TEST_F(LinksJourney, TheLaunchLinkWaitsForTheLobbyAndRunsOnce) {
    Application::SetLaunchUrl("brivanacasino://?action=openslots");
    Load();
    EXPECT_EQ(Profile::GetGameMode(), GameMode::SlotsMenu);
    pilot.Tap("MainLobbyOverlay.bingoButton");
    // Losing and regaining focus is where a launch link that was still held would run again and
    // pull the mode back to SlotsMenu.
    pilot.SetFocus(false);
    pilot.SetFocus(true);
    pilot.Wait(0.5);
    EXPECT_EQ(Profile::GetGameMode(), GameMode::BingoMainMenu);
}

TEST_F(LinksJourney, OnlyTheLatestActionOfAReloadIsHeld) {
    Load();
    Scenes::Load("Casino");
    pilot.Until("LoadingOverlay");
    // This action would open an address on the device, so the empty openUrl record at the end
    // proves that the next action replaced it.
    Act("googleplaystore");
    Act(" OpenSlots ");
    pilot.Frames(2);
    EXPECT_TRUE(pilot.Sees("LoadingOverlay"));
    pilot.Until("ThemeButton");
    EXPECT_THAT(Recorded("device", "openUrl"), IsEmpty());
}

TEST_F(LinksJourney, EachWordOpensItsScreen) {
    const std::pair<const char*, std::vector<const char*>> screens[] = {
        {"ThemeButton", {"openslots"}},
        {"BingoLobby", {"openbingo"}},
        {"TournamentLobby", {"opentournaments"}},
        {"SweepstakesLobby",
         {"opencashprizes", "openrecentwinners", "openbingowinners", "opentournamentwinners", "openbingohistory",
          "opentournamenthistory"}},
        {"HowToWinOverlay", {"openhowtowincash", "openbingoinfo", "opentournamentinfo"}},
        {"ShopOverlay", {"openshop", "openvip", "openfreecoins", "openbooster", "openbriefcase", "opentickets"}},
        {"NewsFeedOverlay", {"opennews"}},
        {"CollectionOverlay", {"opencollection"}},
        {"SettingsOverlay", {"opensettings"}},
        {"AvatarOverlay", {"openavatar"}},
        {"InboxOverlay", {"openinbox", "opensocial"}},
        {"DesignHomeOverlay", {"openmansion"}},
    };
    Load();
    for (const auto& [screen, words] : screens)
        for (const std::string word : words) {
            SCOPED_TRACE(word);
            TopBarHUD::Instance()->ReturnToLobby(false, true);
            // Several words share a screen, such as openshop and openvip. Without this wait the
            // previous word's screen would satisfy the check for the next one.
            pilot.UntilGone(screen);
            Follow(word);
            pilot.Until(screen);
        }
}

TEST_F(LinksJourney, SignInWordsLogInAgain) {
    pilot.Stage(R"({"google": {"next": "Succeed"}, "apple": {"next": "Succeed"}})");
    Load();
    // The order matters: refreshlogin keeps the current method, so it ends as Guest at first and
    // as Google once googlelogin has run.
    for (const auto& [word, method] : {std::pair("refreshlogin", "Guest"), std::pair("facebookconnect", "Guest"),
                                       std::pair("facebookconnect2", "Guest"), std::pair("googlelogin", "Google"),
                                       std::pair("refreshlogin", "Google"), std::pair("applelogin", "Apple")}) {
        Act(word);
        EXPECT_TRUE(CasinoServer::IsLoggingIn) << word;
        pilot.Until(word, [] { return !CasinoServer::IsLoggingIn; });
        pilot.Wait(1);
        EXPECT_EQ(EnumName(AWSController::Instance()->currentAuthStatus), method) << word;
    }
}

TEST_F(LinksJourney, AMessageIsLeftToTheMarketingService) {
    Load();
    Follow("openinappmessage&arg1=spring");
    Follow("forceopeninappmessage&arg1=summer");
    EXPECT_THAT(pilot.Events(), Contains(HasSubstr(R"("campaignID":"spring")")));
    EXPECT_THAT(pilot.Events(), Contains(HasSubstr(R"("campaignID":"summer")")));
}

TEST_F(LinksJourney, OnlyKnownKindsOfAddressLeaveTheApp) {
    Load();
    for (const char* action :
         {"file:///etc/passwd#http://", " https://Example.org/A ", "googleplaystore", "iosappstore"})
        Act(action);
    EXPECT_THAT(Recorded("device", "openUrl"),
                ElementsAre(R"({"url":"https://Example.org/A"})", HasSubstr("//play."), HasSubstr("/reviews")));
}

TEST_F(LinksJourney, OpenMachineIgnoresWhatNamesNoMachine) {
    Load();
    // These are two numbers that match no machine, a word, and a value above 2147483647, the
    // largest 32-bit int. The valid "2" afterwards shows that the selection can open at all.
    for (const char* theme : {"99", "-1", "two", "99999999999"}) {
        Follow(std::string("openmachine&arg1=") + theme);
        EXPECT_EQ(Profile::GetGameMode(), GameMode::SlotsMenu);
        EXPECT_FALSE(pilot.Sees("MachineSelectionOverlay")) << theme;
    }
    Follow("openmachine&arg1=2");
    pilot.Until("MachineSelectionOverlay");
}

TEST_F(LinksJourney, AFailedPromoSaysWhy) {
    Load();
    // Redeemed before the fault is staged, so that the 400 is left for LUCKYDAY. The later
    // "welcome" is then refused as already claimed, which also shows that case is ignored.
    pilot.Backend().Ask("POST", "promocodes/{player}", {{"promoCode", "WELCOME"}});
    StageBackend(R"({"fault": {"route": "POST promocodes", "status": 400}})");
    for (const auto& [code, message] :
         {std::pair("LUCKYDAY", "there was an error claiming"), std::pair("welcome", "you have already claimed"),
          std::pair("%22%5C", "not available at the moment")}) {
        Follow(std::string("promo&arg1=") + code);
        pilot.Until(message);
        pilot.Tap("OK");
    }
    // "%22%5C" decodes to a quote and a backslash, and both must survive being written into the
    // JSON body.
    EXPECT_EQ(pilot.Backend().Sent("POST promocodes").back().body.at("promoCode"), "\"\\");
}

} // namespace
