/*
 * Checks two older parts of the machine screen by letting them run for a set time: a sliding
 * drawer and a strip of tiles that wraps.
 */
#include "lobby/machines/legacy/PromotionalScroll.h"
#include "lobby/machines/legacy/ThemeDrawerOverlay.h"
#include "tests/support/AppTest.h"

namespace {

using LegacyMachineParts = AppTest;

TEST_F(LegacyMachineParts, ADrawerToggledTwiceQuicklyEndsClosed) {
    const auto drawer = Instantiate<ThemeDrawerOverlay>(Node::Create("Screen"));
    const auto part = [&](const char* field) { return drawer->GetNode().Get<Node>(field); };
    drawer->OnClickThemeDrawer();
    // Short enough that the second click reverses a drawer that is still opening.
    pilot.Wait(0.2);
    EXPECT_GT(part("m_panel").Position().x, part("m_closePosition").Position().x);
    EXPECT_EQ(part("drawerArrow").Flip().y, 180);
    drawer->OnClickThemeDrawer();
    pilot.Wait(1);
    EXPECT_NEAR(part("m_panel").Position().x, part("m_closePosition").Position().x, 0.001);
    EXPECT_EQ(part("drawerArrow").Flip().y, 0);
}

TEST_F(LegacyMachineParts, TheStripWrapsByFourTilesEitherWay) {
    const auto source = Template::FromSource("PromotionalScroll { width: 100; height: 50; perSize: 100 }");
    // In one second the strip travels 500, five tiles of 100. A wrap takes back four of them, 400,
    // which leaves 100 in the direction of travel. Going left, tiles 0 to 3 move to the end and 4
    // leads; going right, the last four of nine move to the front and 5 leads.
    for (const auto& [speed, first, x] : {std::tuple(-500.0f, "4", -100), std::tuple(500.0f, "5", 100)}) {
        const auto strip = source.With("speed", speed).Instantiate<PromotionalScroll>({});
        const Node content = strip->GetNode().Get<Node>("content");
        for (int tile = 0; tile < 9; ++tile)
            Template::FromSource("Item { width: 100; height: 50 }").Instantiate(content).SetName(std::to_string(tile));
        content.RebuildLayout();
        pilot.Wait(1);
        EXPECT_EQ(content.Child(0).Name(), first);
        EXPECT_NEAR(content.LocalPosition().x, x, 10);
    }
}

} // namespace
