/*
 * Checks that a leftward swipe on the lobby's active banner scrolls it wholly between the screen's
 * left and right edges without counting as a tap on it.
 */
#include "engine/Loop.h"
#include "lobby/main/MainLobbyOverlay.h"
#include "lobby/news/CarouselItem.h"
#include "tests/support/AppTest.h"

namespace {

class PilotHands : public AppTest {
protected:
    PilotHands() : AppTest({.width = 1024, .height = 768}) {}

    // Takes the first active item in the loop's order, and throws where there is none, so that no
    // empty rectangle reaches the comparisons.
    static Rect Banner() {
        for (Component* component : Loop::Components())
            if (const auto* banner = dynamic_cast<CarouselItem*>(component); banner && banner->IsActive())
                return banner->GetNode().WorldBounds();
        throw std::logic_error("The lobby shows no banner.");
    }
};

// At 4:3 the lobby's banner starts past the right edge.
TEST_F(PilotHands, ASwipeScrollsTheLobbyAsAFingerWould) {
    pilot.LaunchAndLoad();
    pilot.Until("CarouselItem");
    pilot.Wait(1);
    const Rect screen = MainLobbyOverlay::Exist()->GetNode().WorldBounds();
    const Rect before = Banner();
    // A banner already in view would meet the edge checks below without any scroll.
    ASSERT_GT(before.max.x, screen.max.x);

    pilot.Swipe("CarouselItem", {-300, 0});
    pilot.Wait(1);
    const Rect after = Banner();
    EXPECT_LT(after.max.x, before.max.x);
    EXPECT_LE(after.max.x, screen.max.x);
    EXPECT_GE(after.min.x, screen.min.x);
    EXPECT_FALSE(pilot.Sees("ThemeButton")) << "The swipe opened the banner's slots tab.";
}

} // namespace
