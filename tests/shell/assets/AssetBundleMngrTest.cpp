/*
 * Drives bundle downloads through the launched app against a sandbox backend whose routes can be
 * told to fail. A test stages a fault on a bundle's route, starts a download or a sprite lookup,
 * then checks the outcome, the requests that the backend counted and what is on screen. Downloads
 * started through the fixture's helper report into one shared list, so its order is the order in
 * which they ended. The fixture loads the app first, and a fault has to be staged before the
 * request it should meet.
 */
#include "shell/assets/AssetBundleMngr.h"

#include "core/Encoding.h"
#include "core/Files.h"
#include "engine/world/Application.h"
#include "platform/Zip.h"
#include "platform/standins/SoundStandIn.h"
#include "sandbox/Sandbox.h"
#include "shell/assets/AssetBundledButton.h"
#include "tests/support/AppTest.h"

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class AssetBundleMngrTest : public AppTest {
protected:
    void SetUp() override { pilot.LaunchAndLoad(); }

    // A caller passes only what the reply should look like, and gets a 503 if it passes nothing;
    // the route and the count are filled in here. A count of -1 keeps the route failing for a
    // whole test, while 2 lets the third request through.
    void Spoil(const std::string& bundle, int times, Json fault = {{"status", 503}}) {
        fault["route"] = "android/" + bundle;
        fault["times"] = times;
        pilot.Stage({{"sandbox", {{"fault", fault}}}});
    }

    // The callback also runs when a download gives up, with a bundle that tests false, so a
    // failure leaves the entry "nothing".
    RoutineHandle Download(const std::string& bundle) {
        const auto manager = AssetBundleMngr::Instance();
        return manager->StartRoutine(manager->DownloadAssetBundleAsync(
            bundle, {}, [this, bundle](const AssetBundle& got) { outcomes.push_back(got ? bundle : "nothing"); }));
    }

    // The handle turns false when its routine ends, so the lambda's copy is enough to watch it.
    void Finish(RoutineHandle download) {
        pilot.Until("the download's end", [download] { return !download; });
    }

    std::vector<std::string> outcomes;
};

TEST_F(AssetBundleMngrTest, GivesUpAfterSixRetriesAndBlocksFromTheSecond) {
    Spoil("level1", -1);
    const RoutineHandle download = Download("level1");
    pilot.Wait(0.9);
    EXPECT_FALSE(pilot.Sees("LoadingIndicatorOverlay"));
    pilot.Wait(18);
    EXPECT_TRUE(pilot.Sees("LoadingIndicatorOverlay"));
    EXPECT_TRUE(download);
    Finish(download);
    EXPECT_THAT(outcomes, ElementsAre("nothing"));
    // The first attempt and six retries.
    EXPECT_EQ(pilot.Backend().Sent("android/level1").size(), 7u);
    EXPECT_THAT(pilot.Events(), Contains(HasSubstr(R"("retryCount":5)")));
    pilot.UntilGone("LoadingIndicatorOverlay");
}

TEST_F(AssetBundleMngrTest, AnotherDownloadsSuccessDoesNotEndTheWait) {
    Spoil("level1", 2);
    const RoutineHandle retried = Download("level1");
    // Gives the first attempt time to fail, so that level2 succeeds while level1 is still between
    // attempts.
    pilot.Wait(0.3);
    Finish(Download("level2"));
    Finish(retried);
    EXPECT_THAT(outcomes, ElementsAre("level2", "level1"));
}

TEST_F(AssetBundleMngrTest, OthersSuccessesDoNotLetAFailingDownloadRetryForEver) {
    Spoil("level1", -1);
    const RoutineHandle failing = Download("level1");
    // Each success starts the shared count again; the cached one succeeds at once.
    for (int round = 0; failing && round < 30; ++round) {
        // Thirty rounds of 2 s bound the loop: a download that never gave up would fail the check
        // below instead of hanging the test.
        pilot.Wait(2);
        Finish(Download("level2"));
    }
    EXPECT_FALSE(failing);
    EXPECT_EQ(pilot.Backend().Sent("android/level1").size(), 7u);
    // Each round also adds a "level2", so the failures are counted and not the whole list
    // compared.
    EXPECT_EQ(std::ranges::count(outcomes, "nothing"), 1);
    pilot.UntilGone("LoadingIndicatorOverlay");
}

TEST_F(AssetBundleMngrTest, RefusesDamagedAndHostileBundles) {
    const auto serving = [](const std::string& archive) { return Json{{"bodyBase64", Encoding::ToBase64(archive)}}; };
    // A cut-off reply, a web page, two archives whose entry names lead out of the bundle's
    // directory, and one whose content no longer matches its stored checksum. The last relies on
    // "hello" standing uncompressed in the archive, and keeps its length.
    const Json faults[] = {
        {{"truncate", true}},
        {{"body", "<html>Sign in to this network</html>"}},
        serving(Zip::Write({{"../x", "hello"}})),
        serving(Zip::Write({{"/etc/x", "hello"}})),
        serving(Text::Replace(Zip::Write({{"x", "hello"}}), "hello", "jello")),
    };
    for (const Json& fault : faults) {
        // Each fault serves one request, which the lookup uses up, so the final lookup after the
        // loop gets a good bundle.
        Spoil("level1", 1, fault);
        EXPECT_FALSE(AssetBundleMngr::GetSprite("level1", "level1.jpg")) << fault;
        EXPECT_FALSE(AssetBundleMngr::IsCached("level1")) << fault;
    }
    EXPECT_FALSE(AssetBundleMngr::DownloadAssetBundle("../26/level9"));
    EXPECT_TRUE(AssetBundleMngr::GetSprite("level1", "level1.jpg"));
}

TEST_F(AssetBundleMngrTest, TheBuiltInMachineNeedsNoNetworkUnlessItsCopyRots) {
    EXPECT_TRUE(AssetBundleMngr::DownloadAssetBundle("level9"));
    EXPECT_TRUE(pilot.Backend().Sent("android/").empty());
    // The spoilt copy must be noticed and fetched again, with exactly one request.
    ASSERT_TRUE(Files::Replace(Application::DataDirectory() / "bundles/26/level9", "rot"));
    EXPECT_TRUE(AssetBundleMngr::DownloadAssetBundle("level9"));
    EXPECT_EQ(pilot.Backend().Sent("android/level9").size(), 1u);
}

TEST_F(AssetBundleMngrTest, AButtonActsOnceItsBundleHasCome) {
    // One layer below the prompts, so that the error prompt lies above this screen and its OK can
    // be tapped.
    const Node screen = Template::FromSource("Overlay { sortingOrder: Layers.prompt - 1 }").Instantiate({});
    const auto button = Template::Named("AssetBundledButton")
                            .With("m_assetBundleName", std::string("level3"))
                            .Instantiate<AssetBundledButton>(screen);
    const Node indicator = button->GetNode().Get<Node>("m_downloadGameObject");
    int actions = 0;
    button->m_callback = [&actions] { ++actions; };

    // Seven faults use up the first attempt and its six retries: the first tap ends in the error,
    // and the second finds the route working.
    Spoil("level3", 7);
    pilot.Tap("AssetBundledButton");
    EXPECT_TRUE(indicator.ActiveSelf());
    pilot.Until("Download Error");
    EXPECT_FALSE(indicator.ActiveSelf());
    pilot.Tap("OK");

    pilot.Tap("AssetBundledButton");
    pilot.Wait(1);
    // One call in all, so the failed tap ran no callback.
    EXPECT_EQ(actions, 1);
    EXPECT_FALSE(indicator.ActiveSelf());
    EXPECT_EQ(AssetBundleMngr::s_assetBundleName, "level3");
    EXPECT_THAT(SoundStandIn::Played(), Contains("completeDownload"));
}

} // namespace
