/*
 * Checks the lifetime rules of the shell's base classes through minimal types derived from them.
 * Overlays are created by Instance(), looked up by Exist(), and removed once their fade-out ends.
 * Managers differ in whether a scene load takes them along, and a pool hands out copies and takes
 * them back. Removal and scene loads need frames to pass, so the tests advance the pilot before
 * they look at the result.
 */
#include "engine/world/Scenes.h"
#include "shell/bases/BaseEventListener.h"
#include "shell/bases/BaseOverlay.h"
#include "shell/bases/BasePool.h"
#include "shell/bases/BaseSpecialPopup.h"
#include "shell/bases/MonoManager.h"
#include "shell/bases/NonMonoManager.h"
#include "tests/support/AppTest.h"

namespace {

using BasesTest = AppTest;

// Shares its template with the two types below, so differences in behaviour come from the base
// class.
struct RealTimeScreen : BaseOverlay<RealTimeScreen> {
    static constexpr const char* templateName = "Overlay";
};

struct GameTimeScreen : BaseBundledOverlay<GameTimeScreen> {
    static constexpr const char* templateName = "Overlay";
};

struct PlainScreen : BaseCanvas<PlainScreen> {
    static constexpr const char* templateName = "Overlay";
};

TEST_F(BasesTest, AnOverlayIsBuiltHiddenFadesAndIsThenGone) {
    EXPECT_FALSE(RealTimeScreen::Exist());
    const auto screen = RealTimeScreen::Instance();
    // Closing a screen that was never opened leaves it in place, still hidden.
    screen->Close();
    pilot.Wait(1);
    EXPECT_TRUE(screen && !screen->IsActive());

    screen->Open();
    pilot.Wait(0.25);
    // Halfway through the half-second fade-in, a second Open() must not restart it.
    screen->Open();
    EXPECT_NEAR(screen->CanvasGroup().Alpha(), 0.5, 0.01);

    screen->Close();
    pilot.Wait(0.1);
    // The fade-out starts from full alpha and takes 0.25 seconds, so after 0.1 seconds 1 - 0.1 /
    // 0.25 = 0.6 is left. Cancelling freezes it there.
    screen->CancelClose();
    pilot.Wait(1);
    EXPECT_NEAR(screen->CanvasGroup().Alpha(), 0.6, 0.01);

    screen->Close();
    screen->Open();
    pilot.Wait(0.3);
    EXPECT_FALSE(screen) << "Opening during the fade-out does nothing.";
    EXPECT_FALSE(RealTimeScreen::Exist());
}

TEST_F(BasesTest, OnlyRealTimeFadesGoOnWhileTheGameStandsStill) {
    Time::SetScale(0);
    RealTimeScreen::Instance()->Open();
    // The delay runs on game time although the fades do not, so nothing closes until the scale is
    // 1 again.
    RealTimeScreen::Instance()->CloseWithDelay(0.1f);
    GameTimeScreen::Instance()->Open();
    pilot.Wait(1);
    EXPECT_EQ(RealTimeScreen::Exist()->CanvasGroup().Alpha(), 1);
    EXPECT_EQ(GameTimeScreen::Exist()->CanvasGroup().Alpha(), 0);

    Time::SetScale(1);
    pilot.Wait(0.6);
    EXPECT_FALSE(RealTimeScreen::Exist());
    EXPECT_EQ(GameTimeScreen::Exist()->CanvasGroup().Alpha(), 1);
}

TEST_F(BasesTest, ACanvasClosedAndOpenedInOneFrameStaysTheInstance) {
    PlainScreen::Instance()->Open();
    PlainScreen::Instance()->Close();
    // Taken in the same frame as the Close(). The two frames below let the pending removal happen,
    // and it must not take this one.
    const auto second = PlainScreen::Instance();
    second->Open();
    pilot.Frames(2);
    EXPECT_TRUE(second);
    EXPECT_EQ(PlainScreen::Exist(), second);
}

struct SceneManager : BundledManager<SceneManager> {};
struct PlainManager : NonMonoManager<PlainManager> {};
struct Listener : BaseEventListener<Listener> {};

TEST_F(BasesTest, AReloadTakesSceneManagersAndLeavesPlainOnes) {
    Scenes::Register("Room", [](const Node&) {});
    Scenes::Load("Room");
    pilot.Frames(1);
    EXPECT_FALSE(SceneManager::Instance());
    SceneManager::Create();
    const auto first = SceneManager::Instance();
    // A second Create() keeps the existing manager.
    SceneManager::Create();
    EXPECT_EQ(SceneManager::Instance(), first);
    const auto plain = PlainManager::Instance();
    Time::SetScale(0);
    // Creating a listener sets the time scale back to 1.
    Listener::Create(first->GetNode());
    EXPECT_EQ(Time::Scale(), 1);

    Scenes::Load("Room");
    pilot.Frames(1);
    EXPECT_FALSE(SceneManager::Instance() || Listener::Instance());
    plain->Destroy();
    EXPECT_FALSE(plain);
    EXPECT_TRUE(PlainManager::Instance());
}

struct Copy : Component {};
struct Pool : BasePool<Copy> {};

TEST_F(BasesTest, APoolGrowsAndTakesCopiesBack) {
    const auto pool = Template::FromSource("Item { property Component m_poolPrefab: Item {} }").Instantiate<Pool>({});
    pool->InitPool(2);
    // One more than the pool was filled with, so it has to grow to three children.
    const std::vector taken{pool->GetFromPool(), pool->GetFromPool(), pool->GetFromPool()};
    EXPECT_EQ(pool->GetNode().ChildCount(), 3);

    pool->ReturnToPool(taken[1]);
    pool->ActivatePool();
    EXPECT_EQ(std::tuple(taken[0]->IsActive(), taken[1]->IsActive(), taken[2]->IsActive()),
              std::tuple(true, false, true));
    EXPECT_EQ(pool->GetFromPool(), taken[1]);
    pool->EmptyPool();
    // Emptying the pool takes back every copy, so handing out starts again with the first.
    EXPECT_EQ(pool->GetFromPool(), taken[0]);
    pool->DestroyPool();
    pilot.Frames(1);
    EXPECT_FALSE(taken[0]);
}

} // namespace
