/*
 * Logs players in, links and unlinks their accounts, restarts the app and breaks the login in many
 * ways. One test compares two separate processes; the others run on the LoginJourney fixture,
 * which stages an outcome, starts a login, waits for it to settle and then reads which identity
 * types were registered with the backend. That list is read in portions, so a test may first
 * discard the registrations of its own setup. The last two tests stage failures and recover with a
 * reload.
 */
#include "backend/login/CasinoServer.h"
#include "core/Files.h"
#include "core/Format.h"
#include "engine/world/Application.h"
#include "platform/Preferences.h"
#include "player/PlayerDataManager.h"
#include "sandbox/Sandbox.h"
#include "tests/support/AppTest.h"
#include "tests/support/PilotProcess.h"

namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class LoginJourney : public AppTest {
protected:
    void AwaitLobby() {
        // Both waits are needed: the end of the login does not yet mean that the loading screen
        // has gone.
        pilot.Until("the login", [] { return !CasinoServer::IsLoggingIn; });
        pilot.UntilGone("LoadingOverlay");
    }
    void Restart() {
        Scenes::Load("Casino");
        // Without waiting for the login to begin, AwaitLobby could find the flag still down from
        // the previous login and return too early.
        pilot.Until("a login", [] { return CasinoServer::IsLoggingIn; });
        AwaitLobby();
    }
    void Login(const std::string& provider, const char* next) {
        // The outcome is staged before the login asks for it, under the provider's name in lower
        // case: "Google" becomes "google".
        pilot.Stage({{Text::ToLower(provider), {{"next", next}}}});
        CasinoServer::Instance()->Login(provider);
        AwaitLobby();
    }
    /// The identity type of each registration since the last call.
    std::vector<std::string> NewRegistrations() {
        std::vector<std::string> types;
        // The search can also return longer calls that contain this text, so the exact call is
        // checked before a type is counted.
        for (const auto& exchange : pilot.Backend().Sent("POST player"))
            if (exchange.call == "POST player") types.push_back(FromJson<std::string>(exchange.body["identityType"]));
        // Returns what lies beyond the count seen so far and stores the new count in the same
        // step. With 3 seen and 5 sent, the last two come back and the next call starts at 5.
        return {types.begin() + std::exchange(m_registrationsSeen, std::ssize(types)), types.end()};
    }
    Json LastRegistration() const { return pilot.Backend().Sent("POST player").back().body; }
    static uint64_t Coins() { return PlayerDataManager::Instance()->Coins(); }

private:
    ptrdiff_t m_registrationsSeen = 0;
};

TEST(LoginRestartJourney, AGuestIsTheSamePlayerAfterARestart) {
    const PilotProcess app("--player veteran");
    const std::string reachLobby = "until MainLobbyOverlay\ngone LoadingOverlay\nprefs\nevents\n";
    // The coins are staged after the lobby is reached, at the end of the first run, so the second
    // process can show 7654321 only if the player was kept between them.
    const std::string first = app.Run(reachLobby + R"(stage {"sandbox": {"player": {"coins": 7654321}}})");
    const std::string second = app.Run(reachLobby);

    // The leading line break ties the match to the start of a line. The cut then runs to the next
    // line break, so the key and its value are compared together.
    const size_t line = first.find("\nplayerId \"");
    ASSERT_NE(line, std::string::npos);
    EXPECT_THAT(second, HasSubstr(first.substr(line, first.find('\n', line + 1) - line)));
    EXPECT_THAT(second, testing::AllOf(HasSubstr(R"("coins":"7654321")"), HasSubstr("app.relogin")));
}

TEST_F(LoginJourney, LinkingGooglePaysOnceSurvivesARestartAndSigningOutGivesAnExplicitGuest) {
    pilot.LaunchAndLoad();
    const uint64_t before = Coins();
    // The Login helper would stage the outcome; here the account is picked by a tap, as a player
    // would do it.
    CasinoServer::Instance()->Login("Google");
    pilot.Tap("Alex Rivera");
    AwaitLobby();
    EXPECT_TRUE(pilot.Sees("500,000 coins have been awarded to your account!"));
    EXPECT_EQ(PlayerDataManager::Instance()->PlayerName(), "Alex");
    EXPECT_TRUE(pilot.Backend().Sent("GetId").back().body["Logins"].contains("accounts.google.com"));

    Restart();
    EXPECT_FALSE(pilot.Sees("Google Connect Reward"));
    EXPECT_EQ(Coins(), before + 500'000);

    CasinoServer::Instance()->Logout(true);
    AwaitLobby();
    Restart();
    // The five entries are the launch, the linking, the restart, the sign-out and the restart
    // after it. The last must still be marked as an explicit guest.
    EXPECT_THAT(NewRegistrations(), ElementsAre("GUEST", "GOOGLE", "GOOGLE", "GUEST", "GUEST"));
    EXPECT_EQ(LastRegistration()["explicitGuest"], true);
}

TEST_F(LoginJourney, AFailedSignInUsesTheRememberedAccountUnlessItSignedOut) {
    pilot.LaunchAndLoad();
    // Discards the registration made by the launch, so that the lists below hold this test's
    // logins only.
    NewRegistrations();
    for (const std::string provider : {"Google", "Apple"}) {
        Login(provider, "Succeed");
        Login(provider, "Fail");
        CasinoServer::Instance()->Logout(true);
        AwaitLobby();
        Login(provider, "Cancel");
        const std::string type = Text::ToUpper(provider);
        // In order: the sign-in succeeds, then fails but falls back on the remembered account, the
        // sign-out gives a guest, and the cancelled sign-in stays a guest because nothing is
        // remembered any more.
        EXPECT_THAT(NewRegistrations(), ElementsAre(type, type, "GUEST", "GUEST"));
    }
}

TEST_F(LoginJourney, ALinkedIdentityRestartsTheLoginOnceAtMost) {
    pilot.LaunchAndLoad();
    Login("Google", "Succeed");
    NewRegistrations();
    CasinoServer::Instance()->Login("Guest");
    AwaitLobby();
    // The guest login learns of the linked Google identity and starts over with it, which makes
    // two registrations.
    EXPECT_THAT(NewRegistrations(), ElementsAre("GUEST", "GOOGLE"));

    // The backend goes on naming Google, whose sign-in fails and leaves no token.
    pilot.Stage(R"({"google": {"next": "Fail"}})");
    CasinoServer::Instance()->Login("Guest");
    AwaitLobby();
    // The second attempt is a guest again and is told of Google again. A third entry would mean
    // that the login keeps restarting.
    EXPECT_THAT(NewRegistrations(), ElementsAre("GUEST", "GUEST"));

    pilot.Stage(R"({"marketing": {"settings": {"AllowGoogleLogin": false, "AllowGoogleAutoLogin": false}}})");
    // The stored method still says Google although the settings now forbid it, so the restart must
    // end as an explicit guest.
    Preferences::SetString("PreviousAuthLevel", "Google");
    Restart();
    EXPECT_THAT(NewRegistrations(), ElementsAre("GUEST", "GUEST"));
    EXPECT_EQ(LastRegistration()["explicitGuest"], true);
}

TEST_F(LoginJourney, NoTokenReachesAFileOrTheCrashReporter) {
    pilot.LaunchAndLoad();
    Login("Google", "Succeed");
    Login("Apple", "Succeed");
    // The second body is cut off in the middle of the token and is not valid JSON, so hiding
    // tokens cannot depend on the body being parsed.
    pilot.Stage(R"({"sandbox": {"fault": [
        {"route": "probe", "status": 500, "body": {"reason": "logged", "user": {"googleToken": "simulated-token"}}},
        {"route": "probe", "status": 500, "body": "{\"googleToken\": \"simulated-token"}]}})");
    AWSController::Instance()->SignedGet("probe", "", {});
    AWSController::Instance()->SignedGet("probe", "", {});
    pilot.Wait(1);

    // Shows that the failed answers do reach the events; without this the absence of the token
    // would prove nothing.
    EXPECT_THAT(pilot.Events(), Contains(HasSubstr("logged")));
    EXPECT_THAT(pilot.Events(), Each(Not(HasSubstr("simulated-token"))));
    for (const auto& file : std::filesystem::directory_iterator(Application::DataDirectory()))
        if (file.is_regular_file())
            EXPECT_FALSE(Text::Contains(Files::Read(file).value_or(""), "simulated-token")) << file;
}

TEST_F(LoginJourney, EveryFailedLoginOffersAReloadThatGivesAWorkingAppWithNothingDoubled) {
    pilot.Stage(R"({"sandbox": {"offline": true}})");
    pilot.Launch();
    pilot.Until("NoInternetOverlay");
    EXPECT_TRUE(pilot.Sees("CONNECTION FAILED"));
    pilot.Stage(R"({"sandbox": {"offline": false}})");

    const std::pair<const char*, const char*> cases[] = {
        {R"({"route": "POST player", "status": 500})", "CONNECTION FAILED"},
        {R"({"route": "batch/login", "status": 500})", "LOGIN FAILURE"},
        {R"({"route": "batch/login", "body": {"status": true, "data": {"playerGet": {}}}})", "LOGIN FAILURE"},
    };
    // Each fault is staged while the previous failure is still on screen, so the reload runs into
    // it. The last case reports success but has an empty player record, and must fail like the
    // others.
    for (const auto& [fault, title] : cases) {
        pilot.Stage({{"sandbox", {{"fault", Json::parse(fault)}}}});
        pilot.Tap("RELOAD");
        pilot.Until("NoInternetOverlay");
        EXPECT_TRUE(pilot.Sees(title)) << fault;
    }
    NewRegistrations();
    pilot.Tap("RELOAD");
    pilot.Until("MainLobbyOverlay");
    AwaitLobby();

    EXPECT_THAT(NewRegistrations(), ElementsAre("GUEST"));
    EXPECT_EQ(Coins(), static_cast<uint64_t>(pilot.Backend().CurrentPlayer().coins));
    // Four failed attempts came before this one, so a screen or event left behind by any of them
    // would raise these counts above one.
    EXPECT_THAT(pilot.Screens(), Contains("TopBarHUD").Times(1));
    EXPECT_THAT(pilot.Events(), Contains(HasSubstr("app.end_loading_screen")).Times(1));
    EXPECT_FALSE(pilot.Sees("LoadingIndicatorOverlay"));
}

// A player's record whose coins or diamonds are no balance that the wallet can hold, or whose level, experience,
// streak, purchases or counts of pieces held cannot be read (null, and a level or experience target of 0, included), is
// refused whole, as one that is missing: the top bar never starts from 0 or from less, nor the experience bar full, and
// a reload brings the backend's figures.
TEST_F(LoginJourney, ARecordWhoseBalanceOrLevelCannotBeReadIsRefusedWhole) {
    // Some figures sit just past a limit: 18446744073709551616 is one more than 64 unsigned bits
    // hold, and 2147483648 one more than a signed 32-bit int. The counts of pieces are JSON inside
    // a string, hence the doubled escaping.
    const char* spoilts[] = {
        R"({"set": {"/data/playerGet/playerData/coins": -4321}})",
        R"({"set": {"/data/playerGet/playerData/coins": 18446744073709551616.0}})",
        R"({"set": {"/data/playerGet/playerData/coins": "lots"}})",
        R"({"unset": ["/data/playerGet/playerData/coins"]})",
        R"({"set": {"/data/playerGet/playerData/diamond": -4321}})",
        R"({"set": {"/data/playerGet/playerData/diamond": 2147483648}})",
        R"({"set": {"/data/playerGet/playerData/diamond": []}})",
        R"({"unset": ["/data/playerGet/playerData/diamond"]})",
        R"({"set": {"/data/playerGet/playerData/player_level": "lots"}})",
        R"({"set": {"/data/playerGet/playerData/player_level": 0}})",
        R"({"set": {"/data/playerGet/playerData/player_level": null}})",
        R"({"unset": ["/data/playerGet/playerData/player_level"]})",
        R"({"set": {"/data/playerGet/playerData/exp": -4321}})",
        R"({"set": {"/data/playerGet/playerData/exp": null}})",
        R"({"set": {"/data/playerGet/playerData/playerExpNextLevel": "lots"}})",
        R"({"set": {"/data/playerGet/playerData/playerExpNextLevel": 0}})",
        R"({"set": {"/data/playerGet/playerData/playerExpNextLevel": null}})",
        R"({"unset": ["/data/playerGet/playerData/playerExpNextLevel"]})",
        R"({"set": {"/data/playerGet/playerData/coins": null}})",
        R"({"set": {"/data/playerGet/playerData/dailyLogin": 1e39}})",
        R"({"set": {"/data/playerGet/playerData/purchaseCount": 2.5}})",
        R"({"set": {"/data/playerGet/playerData/furnitureCount": "{\"Modern\": {\"Sofa\": \"lots\"}}"}})",
        R"({"set": {"/data/playerGet/playerData/collectibles": "{\"Rings\": {\"0\": -4321, \"1\": 1}}"}})",
        R"({"set": {"/data/playerGet/playerData/furnitureCount": "{\"Modern\": {\"Sofa\": null}}"}})",
    };
    bool launched = false;
    for (const char* spoilt : spoilts) {
        Json fault = Json::parse(spoilt);
        // The route is the same for all the cases, so it is added here and the list above holds
        // only the damage.
        fault["route"] = "batch/login";
        pilot.Stage({{"sandbox", {{"fault", fault}}}});
        // The first case starts the app; the later ones reload from the failure screen of the case
        // before.
        if (launched)
            pilot.Tap("RELOAD");
        else
            pilot.Launch();
        launched = true;
        pilot.Until("NoInternetOverlay");
        EXPECT_TRUE(pilot.Sees("LOGIN FAILURE")) << spoilt;
        EXPECT_FALSE(pilot.Sees("TopBarHUD")) << spoilt;
    }
    pilot.Tap("RELOAD");
    pilot.Until("MainLobbyOverlay");
    AwaitLobby();

    const sandbox::Player& backend = pilot.Backend().CurrentPlayer();
    EXPECT_EQ(Coins(), static_cast<uint64_t>(backend.coins));
    EXPECT_EQ(PlayerDataManager::Instance()->Diamonds(), backend.diamonds);
    // The label is compared as well as the stored balance, since a correct figure could still be
    // shown wrongly.
    EXPECT_THAT(pilot.Texts("TopBarHUD.m_diamondsText"), ElementsAre(Grouped(backend.diamonds)));
    EXPECT_EQ(PlayerDataManager::Instance()->Level(), backend.level);
    EXPECT_EQ(PlayerDataManager::Instance()->Experience(), backend.exp);
}

} // namespace
