/*
 * Checks a strip that shows a list of banners through three frames: which banner each frame holds,
 * how the timer, the buttons and scroll updates move it, and how pictures that arrive or fail
 * change the list. A test instantiates the strip from its template, hands over banners with
 * SetSideBanners() and reads the frames back by banner index, where -1 means a frame without a
 * banner.
 */
#include "lobby/legacy/BannerSideScroll.h"
#include "lobby/news/legacy/RedirectionNews.h"
#include "tests/support/AppTest.h"

namespace {

using Strip = AppTest;

BannerSideScroll::Banners Banners(int count) {
    BannerSideScroll::Banners banners;
    for (int banner = 0; banner < count; ++banner)
        banners.push_back(std::make_shared<RedirectionNews>(
            RedirectionNews{.name = "banner_" + std::to_string(banner), .redirection = "openshop"}));
    return banners;
}

std::vector<int> Frames(const BannerSideScroll& strip) {
    return {strip.BannerInFrame(0), strip.BannerInFrame(1), strip.BannerInFrame(2)};
}

TEST_F(Strip, FramesTakeTheBannersThatComeNextOnTheirSide) {
    struct Case {
        int banners;
        std::vector<int> atStart;
        /// After one move forward.
        std::vector<int> moved;
    };
    // Frame 0 is current at the start, frame 1 holds the next banner and frame 2 the previous one,
    // so five banners give 0, 1 and 4. After a move frame 1 is current and frame 2 lies ahead, so
    // it changes from 4 to 2. With two banners both neighbours are the same one.
    for (const Case& test : {Case{1, {0, 0, 0}, {0, 0, 0}}, Case{2, {0, 1, 1}, {0, 1, 0}},
                             Case{3, {0, 1, 2}, {0, 1, 2}}, Case{5, {0, 1, 4}, {0, 1, 2}}}) {
        const auto strip = Template::Named("BannerSideScroll").Instantiate<BannerSideScroll>(Node::Create("Menu"));
        strip->SetSideBanners(Banners(test.banners));
        EXPECT_EQ(Frames(*strip), test.atStart) << test.banners;
        // Long enough for the strip's own timer to move it once, but not twice. A single banner
        // wraps to itself, as 1 % 1 is 0.
        pilot.Wait(6.5);
        EXPECT_EQ(strip->CurrentFrame(), 1) << test.banners;
        EXPECT_EQ(strip->CurrentBanner(), 1 % test.banners) << test.banners;
        EXPECT_EQ(Frames(*strip), test.moved) << test.banners;
        // Removes the strip, so that it does not go on moving during the waits of the next cases.
        strip->GetNode().Destroy();
    }
}

TEST_F(Strip, AMoveThatEndsAtRestKeepsItsDirection) {
    const auto strip = Template::Named("BannerSideScroll").Instantiate<BannerSideScroll>(Node::Create("Menu"));
    strip->SetSideBanners(Banners(4));
    strip->Previous();
    pilot.Wait(1);
    EXPECT_EQ(strip->CurrentBanner(), 3);
    // The last move went backward, from 0 round to 3. Ending a scroll update from rest goes on in
    // that direction, from 3 to 2.
    strip->UpdateScroll(0.5f);
    strip->EndUpdateScroll();
    EXPECT_EQ(strip->CurrentBanner(), 2);
    // Next() in the middle of a scroll update turns the direction forward but leaves the timer
    // off. EndUpdateScroll() settles the strip at 3 and schedules the next move.
    strip->UpdateScroll(0.7f);
    strip->Next();
    EXPECT_FALSE(strip->IsInvoking("Next"));
    strip->EndUpdateScroll();
    EXPECT_EQ(strip->CurrentBanner(), 3);
    EXPECT_TRUE(strip->IsInvoking("Next"));
}

TEST_F(Strip, APictureThatComesLateShowsAndOneThatFailsTakesItsBannerOut) {
    const auto strip = Template::Named("BannerSideScroll").Instantiate<BannerSideScroll>(Node::Create("Menu"));
    const Sprite picture = Sprite::Named("icons/coin");
    auto banners = Banners(5);
    banners[3]->image = picture;
    strip->SetSideBanners(banners);

    banners[1]->image = picture;
    strip->OnBannerPicture(banners[1]);
    EXPECT_TRUE(static_cast<bool>(strip->PictureInFrame(1)));
    EXPECT_FALSE(static_cast<bool>(strip->PictureInFrame(0)));

    // This banner has no image, so the report counts as a failure and removes it. The old banner 4
    // is now number 3, which is why the frame on the left changes its index.
    strip->OnBannerPicture(banners[2]);
    EXPECT_EQ(Frames(*strip), (std::vector<int>{0, 1, 3})) << "the last banner is one place nearer";
    pilot.Wait(6.5);
    EXPECT_EQ(strip->CurrentBanner(), 1);
    EXPECT_EQ(strip->BannerInFrame(2), 2);
    EXPECT_TRUE(static_cast<bool>(strip->PictureInFrame(2))) << "the one after the failed banner comes next";

    // The banner in view loses its picture and is removed. The index stays 1, but it now means the
    // original banner 3, whose picture was there from the start.
    banners[1]->image = {};
    strip->OnBannerPicture(banners[1]);
    EXPECT_EQ(strip->CurrentBanner(), 1);
    EXPECT_TRUE(static_cast<bool>(strip->PictureInFrame(strip->CurrentFrame()))) << "the next takes the view";

    for (const int banner : {0, 3, 4}) {
        banners[banner]->image = {};
        strip->OnBannerPicture(banners[banner]);
    }
    EXPECT_TRUE(strip->GetNode().Get<bool>("empty"));
    EXPECT_FALSE(strip->IsInvoking("Next"));
}

TEST_F(Strip, AnEmptyListShowsAndSchedulesNothing) {
    const auto strip = Template::Named("BannerSideScroll").Instantiate<BannerSideScroll>(Node::Create("Menu"));
    strip->SetSideBanners({});
    EXPECT_TRUE(strip->GetNode().Get<bool>("empty"));
    EXPECT_FALSE(strip->IsInvoking("Next"));
    // With no banners there is no index to wrap and no target to open, so these calls must leave
    // the strip as it is.
    strip->Next();
    strip->Previous();
    strip->Redirect();
    pilot.Wait(8);
    EXPECT_EQ(Frames(*strip), (std::vector<int>{-1, -1, -1}));
    EXPECT_FALSE(strip->IsInvoking("Next"));
}

} // namespace
