/*
 * Writes a settings file next to the running app and reads the settings back through their
 * accessors. The file holds one resource per version and platform, and each resource maps keys to
 * values. Each write is followed by a wait, as the change is picked up while the app runs. A
 * missing, broken or unsuitable value falls back to the default, so the tests choose values that
 * differ from it.
 */
#include "services/settings/RemoteSettings.h"

#include "core/Files.h"
#include "core/Format.h"
#include "services/engagement/EngagementManager.h"
#include "tests/support/AppTest.h"
#include "tests/support/Recorded.h"

using namespace RemoteSettings;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class RemoteSettingsTest : public AppTest {
protected:
    // The manager must exist before a file is written, as its messaging switch decides whether
    // updates are taken in.
    void SetUp() override { EngagementManager::Instance(); }

    void WriteFile(const std::string& content) {
        ASSERT_TRUE(Files::Replace(Application::DataDirectory() / "remote-settings.json", content));
        pilot.Wait(2.1);
    }
    // Wraps the attributes in the resource of this version for Android. They must be valid JSON,
    // so a broken file goes through WriteFile instead.
    void Publish(const char* attributes) { WriteFile(JsonText({{resource, Json::parse(attributes)}})); }

    // Reloads the app's own configuration with another platform and leaves the rest as it is. An
    // empty result means that it loaded without an error.
    static void PresentAs(const char* platform) {
        Json configuration =
            ParseJson(Files::Read(Application::AssetDirectory() / "sandbox/configuration.json").value_or(""));
        configuration["platform"] = platform;
        ASSERT_EQ(Configuration::Load(configuration), std::nullopt);
    }

    // Must stay above resource, which is built from it, as members are set in the order they are
    // declared. By itself it is the name for the desktop.
    const std::string stem = "settings_vurivorid_" + Application::Version();
    const std::string resource = stem + "android";
};

TEST_F(RemoteSettingsTest, TheFileChangesEveryTypeOfSetting) {
    // Text is converted to the type asked for, with " TRUE " trimmed and read in either case. The
    // large number is the highest 64-bit unsigned value and would be lost in a signed or floating
    // type. An empty name counts as a value and hides the default.
    Publish(
        R"({"ShouldDisplayCash": false, "UseXPToast": " TRUE ", "BingoActiveishHours": "-3", "ReloadTimeoutHours": 0.5,
                "BetThresholds_normal_slots": 18446744073709551615, "FriendGuestName": ""})");
    EXPECT_FALSE(ShouldDisplayCash());
    EXPECT_TRUE(UseXPToast());
    EXPECT_EQ(BingoActiveishHours(), -3);
    EXPECT_EQ(ReloadTimeoutHours(6), 0.5f);
    EXPECT_EQ(BetThresholds("normal_slots", 100), UINT64_MAX);
    EXPECT_EQ(FriendGuestName(), "");

    // An empty resource brings the defaults back, so nothing is carried over from the file before.
    Publish("{}");
    EXPECT_TRUE(ShouldDisplayCash());
    EXPECT_EQ(FriendGuestName(), "GUEST");
}

TEST_F(RemoteSettingsTest, AValueOfTheWrongTypeGivesTheDefault) {
    // Each value misses its type in its own way: 2.5 is not whole, 3,000,000,000 is above the
    // largest 32-bit integer of 2,147,483,647, "nan" is no usable number, and -1 does not fit an
    // unsigned threshold.
    Publish(R"({"ShouldDisplayCash": "no", "BingoActiveishHours": 2.5, "TournamentActiveishHours": 3000000000,
                "ReloadTimeoutHours": "nan", "BetThresholds_normal_slots": -1, "FriendGuestName": ["Pat"]})");
    EXPECT_TRUE(ShouldDisplayCash());
    EXPECT_EQ(BingoActiveishHours(), 6);
    EXPECT_EQ(TournamentActiveishHours(), 6);
    EXPECT_EQ(ReloadTimeoutHours(6), 6);
    EXPECT_EQ(BetThresholds("normal_slots", 100), 100u);
    EXPECT_EQ(FriendGuestName(), "GUEST");
}

TEST_F(RemoteSettingsTest, EachVersionAndPlatformHasItsOwnResource) {
    // The file is written once, and changing the platform is enough to select another resource.
    // Android finds an entry for version 0.0.1 alone, which does not count, and so gets the
    // default.
    WriteFile(JsonText({{"settings_vurivorid_0.0.1android", {{"FriendGuestName", "old"}}},
                        {stem + "ios", {{"FriendGuestName", "phone"}}},
                        {stem, {{"FriendGuestName", "desk"}}}}));
    for (const auto& [platform, name, apple] :
         {std::tuple{"android", "GUEST", false}, {"ios", "phone", true}, {"desktop", "desk", false}}) {
        PresentAs(platform);
        EXPECT_EQ(FriendGuestName(), name);
        EXPECT_EQ(AllowAppleLogin(), apple) << platform;
        EXPECT_EQ(AllowAccountDelete(), apple) << platform;
    }
}

TEST_F(RemoteSettingsTest, AMissingOrBrokenFileGivesTheDefaultsAndOneWarning) {
    Publish(R"({"ShouldDisplayCash": false})");
    WriteFile("{ broken");
    // A longer wait on the same broken file, to show that the warning is not repeated.
    pilot.Wait(5);
    EXPECT_TRUE(ShouldDisplayCash());
    EXPECT_THAT(Recorded("marketing", "warning"),
                ElementsAre(HasSubstr("is missing"), HasSubstr("is not a JSON object")));
}

TEST_F(RemoteSettingsTest, SwitchingMessagingOffStopsUpdates) {
    Publish(R"({"FriendGuestName": "first"})");
    EngagementManager::MessagingEnabled(false);
    Publish(R"({"FriendGuestName": "second"})");
    // The old value stays. Switching off stops new files from being read but does not bring the
    // defaults back.
    EXPECT_EQ(FriendGuestName(), "first");
}

TEST_F(RemoteSettingsTest, ComposesKeys) {
    // Arguments are put into lower case and joined by underscores, so "SLOT_LEAVING" finds
    // slot_leaving, and "General" with 1 gives general1. The flag picks the ending: false gives
    // cashless, true gives text or, for GameText, cash.
    Publish(R"({"AdsPlacementEnabled_slot_leaving": false, "ShouldSendAttributionInfo_install": false,
                "HowToWinBulletEnabled_general1": false, "DataRefreshThresholds_slots": 300,
                "HowToWinBulletText_header0_cashless": "a", "HowToWinBulletText_header0_text": "b",
                "SlotsFTUEScreenText_0_cashless": "c", "RegisterFTUEScreenText_tournament_2_text": "d",
                "BingoMenuOverlayGameText_moneyballheader_cash": "e", "BingoMenuOverlayGameText_cashless": "f"})");
    EXPECT_FALSE(AdsPlacementEnabled("SLOT_LEAVING"));
    EXPECT_TRUE(AdsPlacementEnabled("SLOT_ENTERING"));
    EXPECT_FALSE(ShouldSendAttributionInfo("Install"));
    EXPECT_FALSE(HowToWinBulletEnabled("General", 1));
    EXPECT_EQ(DataRefreshThresholds("Slots", 900), 300);
    EXPECT_EQ(HowToWinBulletText("Header", 0, false, ""), "a");
    EXPECT_EQ(HowToWinBulletText("header", 0, true, ""), "b");
    EXPECT_EQ(FTUEScreenText("Slots", 0, false, ""), "c");
    // The last argument goes before the number, which gives
    // RegisterFTUEScreenText_tournament_2_text.
    EXPECT_EQ(FTUEScreenText("Register", 2, true, "", "Tournament"), "d");
    EXPECT_EQ(GameText("BingoMenuOverlay", true, "", "moneyballHeader"), "e");
    EXPECT_EQ(GameText("BingoMenuOverlay", false, ""), "f");
    // The screen name is not put into lower case and must match exactly, so this one misses its
    // key and gets the text passed in.
    EXPECT_EQ(GameText("bingomenuoverlay", false, "built in"), "built in");
}

TEST_F(RemoteSettingsTest, AMistypedRemoteTextStillFormats) {
    Publish(R"({"AddFriendSuccess": "{0} and {7} are friends {"})");
    // There is one argument, so {0} is filled in. The {7} has none and the last brace is never
    // closed, and both stay as they are written.
    EXPECT_EQ(Format(AddFriendSuccess(), "Pat"), "Pat and {7} are friends {");
}

} // namespace
