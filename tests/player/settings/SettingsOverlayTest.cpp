#include "player/settings/SettingsOverlay.h"
#include "tests/support/AppTest.h"

namespace {

class SettingsOverlayTest : public AppTest {
protected:
    explicit SettingsOverlayTest(Pilot::Options options = {}) : AppTest(std::move(options)) {}

    Node OpenSettings() {
        pilot.Tap("Settings");
        pilot.Until("SettingsOverlay");
        pilot.Wait(0.6);
        return SettingsOverlay::Instance()->GetNode();
    }
};

TEST_F(SettingsOverlayTest, TheCopyrightYearFollowsTheClock) {
    pilot.LaunchAndLoad();
    OpenSettings();
    EXPECT_TRUE(pilot.Sees("© 2027 Brivana. All rights reserved."));
    // The overlay is closed first, so the year is read from a fresh opening after the clock has
    // moved.
    pilot.Tap("SettingsOverlay.closeButton");
    // 527040 minutes are 366 days, which lead from any day of 2027 into 2028: 1 January to 2
    // January, 31 December to 31 December.
    pilot.Stage(R"({"clock": {"skipMinutes": 527040}})");
    OpenSettings();
    EXPECT_TRUE(pilot.Sees("© 2028 Brivana. All rights reserved."));
}

/// At 4:3, 16:9 and 21:9.
class CreditsLayoutTest : public SettingsOverlayTest, public testing::WithParamInterface<int> {
protected:
    CreditsLayoutTest() : SettingsOverlayTest({.width = GetParam(), .height = 1080}) {}
};

TEST_P(CreditsLayoutTest, TheCreditsStandInTheMiddleOfTheirPanel) {
    pilot.LaunchAndLoad();
    const Node settings = OpenSettings();
    pilot.Tap("CREDITS");
    pilot.Wait(1);
    const Rect panel = settings.Get<Node>("creditsPopup").Get<Node>("panel").WorldBounds();
    for (const char* part : {"creditsLogo", "creditsOkay"}) {
        EXPECT_NEAR(settings.Get<Node>(part).WorldBounds().Center().x, panel.Center().x, 0.01) << part;
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, CreditsLayoutTest, testing::Values(1440, 1920, 2520));

} // namespace
