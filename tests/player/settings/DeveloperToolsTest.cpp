/*
 * Checks that the developers' tools in the settings appear just in a development build. The flag
 * is first tested in the configuration itself, then through the screen in two fixtures that differ
 * only in the option handed to AppTest. Both reach the overlay through OpenSettings, which
 * launches the app first.
 */
#include "core/Files.h"
#include "engine/world/Application.h"
#include "platform/Configuration.h"
#include "tests/support/AppTest.h"

using testing::Contains;
using testing::HasSubstr;

namespace {

class DeveloperToolsTest : public AppTest {
protected:
    explicit DeveloperToolsTest(bool development = false) : AppTest({.development = development}) {}

    void OpenSettings() {
        pilot.LaunchAndLoad();
        pilot.Tap("Settings");
        pilot.Until("SettingsOverlay");
        pilot.Wait(0.6);
    }
};

class InADevelopmentBuild : public DeveloperToolsTest {
protected:
    InADevelopmentBuild() : DeveloperToolsTest(true) {}
};

TEST_F(DeveloperToolsTest, OnlyAConfigurationThatSaysSoIsADevelopmentBuild) {
    const Json sandbox =
        ParseJson(Files::Read(Application::AssetDirectory() / "sandbox/configuration.json").value_or(""));
    const std::pair<Json, bool> cases[] = {{nullptr, false}, {false, false}, {true, true}};
    for (const auto& [value, isDevelopment] : cases) {
        Json configuration = sandbox;
        // A null case leaves the key out altogether, so a configuration that says nothing is
        // tested as well as one that says false.
        if (!value.is_null()) configuration["development"] = value;
        ASSERT_EQ(Configuration::Load(configuration), std::nullopt) << value;
        EXPECT_EQ(Configuration::GetFlag("development"), isDevelopment) << value;
    }
    Json misspelt = sandbox;
    misspelt["development"] = "yes";
    // Load returns nullopt on success and otherwise a message. A string is refused, not read as
    // true, and the message names the key.
    EXPECT_THAT(Configuration::Load(misspelt), testing::Optional(HasSubstr("\"development\"")));
}

TEST_F(DeveloperToolsTest, PlayersSeeNoDevelopersTools) {
    OpenSettings();
    EXPECT_TRUE(pilot.Sees("FEEDBACK"));
    EXPECT_FALSE(pilot.Sees("CHECK ADS"));
    EXPECT_FALSE(pilot.Sees("RELOAD"));
}

TEST_F(InADevelopmentBuild, TheDevelopersCheckTheAdsAndReload) {
    OpenSettings();
    pilot.Tap("CHECK ADS");
    pilot.Until("Mediation debugger");
    EXPECT_THAT(pilot.Events(), Contains(HasSubstr("ads debugger")));
    EXPECT_TRUE(pilot.Sees("Rewarded 00000000000000b2: ready"));
    pilot.Tap("DONE");
    pilot.UntilGone("Mediation debugger");

    pilot.Tap("RELOAD");
    // The loading overlay has to be seen before its absence means anything, since UntilGone could
    // otherwise pass before the reload had begun.
    pilot.Until("LoadingOverlay");
    pilot.UntilGone("LoadingOverlay");
    pilot.Until("MainLobbyOverlay");
    EXPECT_FALSE(pilot.Sees("SettingsOverlay"));
}

} // namespace
