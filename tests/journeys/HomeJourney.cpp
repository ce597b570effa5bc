/*
 * Exercises the design home: furnishing and submitting rooms, buying briefcases, browsing the
 * catalogue and sharing a picture. The journeys load the app in the fixture's constructor and then
 * work through the home screen, reading the room from the pieces active in the overlay. Plain
 * tests check the rules for styles and comments without a screen, and the last group posts
 * requests straight to the sandbox backend. Rooms are compared as maps from kind to style, so one
 * comparison covers missing, extra and wrongly styled pieces.
 */
#include "meta/home/DesignHomeManager.h"
#include "meta/home/DesignHomeOverlay.h"
#include "meta/home/FurnitureRules.h"
#include "meta/home/ShareRoomOverlay.h"
#include "meta/home/widgets/DesignHomeReward.h"
#include "player/PlayerDataManager.h"
#include "sandbox/Sandbox.h"
#include "shell/support/Profile.h"
#include "tests/support/AppTest.h"
#include "tests/support/SandboxTest.h"
#include "tools/pilot/Eyes.h"

#include <cmath>

namespace {

using namespace testing;
using enum FurnitureClass;
using enum FurnitureType;

class HomeJourney : public AppTest {
protected:
    // The app is already loaded when a test body begins, so faults staged there affect requests
    // made from then on and not the loading.
    explicit HomeJourney(Pilot::Options options = {}) : AppTest(std::move(options)) { pilot.LaunchAndLoad(); }

    // The DECORATE button can show while data is still loading, so the indicator has to go as well
    // before a test acts.
    void GoHome() {
        pilot.Tap("TopBarHUD.designHomeButton");
        pilot.Until("DECORATE");
        pilot.UntilGone("LoadingIndicatorOverlay");
    }

    // Needs decorate mode. Kinds are placed in the order given, which matters for a vase, as it is
    // refused until a table stands.
    void Place(FurnitureType style, std::initializer_list<FurnitureClass> kinds) {
        for (const FurnitureClass kind : kinds) {
            pilot.Tap(EnumName(kind));
            pilot.Tap(Manager()->GetFurnitureFullName(style, kind));
        }
    }

    static Weak<DesignHomeManager> Manager() { return DesignHomeManager::Instance(); }

    // The overlay holds every piece, shown or not, so inactive ones are skipped and an empty room
    // gives an empty map.
    static FurnitureDesign Room() {
        FurnitureDesign room;
        for (const auto& [kind, piece] : DesignHomeOverlay::Exist()->Furnitures())
            if (piece->IsActive()) room[kind] = piece->GetFurnitureType();
        return room;
    }
};

TEST_F(HomeJourney, ARoomIsFurnishedSubmittedPaidForOnceAndKeptInTheHistory) {
    GoHome();
    pilot.Tap("Placed Sofa");
    pilot.Tap("DECORATE");
    // The room has no table yet, so the vase is turned down and nothing is placed.
    Place(Modern, {Vase});
    pilot.Until("Can't Place Vase.");
    pilot.Tap("OK");
    // The same vase is accepted once the table goes first. Two pieces are still one short of what
    // a submission needs, hence the prompt that follows.
    Place(Modern, {Table, Vase});
    pilot.Tap("SUBMIT");
    pilot.Until("at least 1 more furniture");
    pilot.Tap("OK");
    Place(Modern, {FurnitureClass::Clock, Lamp, Chair});
    // Tapping a placed piece takes it away again, so the five pieces placed come down to the four
    // in the design below.
    pilot.Tap("Placed Chair");
    const FurnitureDesign design{{FurnitureClass::Clock, Modern}, {Lamp, Modern}, {Table, Modern}, {Vase, Modern}};
    EXPECT_EQ(Room(), design);

    pilot.Tap("SUBMIT");
    pilot.Until("It's a bit lacking.");
    pilot.Tap("Tap to continue");
    pilot.Until("here's some furniture");
    pilot.Tap("Tap to continue");
    // A further page may or may not follow, so this tap is allowed to find nothing.
    pilot.TryTap("Tap to continue");
    pilot.Tap("CLAIM");
    pilot.UntilGone("RewardOverlay");
    // The exact totals on both sides show that the room was paid for once and that client and
    // backend agree.
    EXPECT_EQ(PlayerDataManager::Instance()->Coins(), 250'140'000u);
    EXPECT_EQ(pilot.Backend().CurrentPlayer().coins, 250'140'000);

    pilot.Tap("HISTORY");
    // Two rooms were in the history beforehand, so the new one is the third and the earlier one
    // must be unchanged.
    pilot.Tap("Room 2");
    EXPECT_EQ(Room(), FullSet(English));
    pilot.Tap("Room 3");
    EXPECT_EQ(Room(), design);
    // The first step back leaves the history for the home, the second leaves the home itself.
    pilot.Back();
    pilot.Until("DECORATE");
    pilot.Back();
    pilot.UntilGone("DesignHomeOverlay");
    EXPECT_EQ(Profile::GetGameMode(), GameMode::Standby);
}

TEST_F(HomeJourney, ABoughtBriefcaseIsChargedOnceAndItsFurnitureCanBePlaced) {
    // Starting without any pieces means that the one placed later can only have come from the
    // briefcase.
    pilot.Stage(R"({"sandbox": {"home": {"counts": {}}}})");
    GoHome();
    for (const char* control : {"FURNITURE", "BRIEFCASES", "SILVER BRIEFCASE", "GachaConfirmOverlay.buyButton"}) {
        pilot.Wait(0.6);
        pilot.Tap(control);
    }
    pilot.Until("SKIP");
    pilot.Tap("SKIP");
    pilot.Tap("GachaOverlay.collectButton");
    pilot.UntilGone("GachaOverlay");
    pilot.Back();
    pilot.UntilGone("ShopOverlay");
    // A client that charged twice, or not at all, would differ from the backend here.
    EXPECT_EQ(PlayerDataManager::Instance()->Diamonds(), pilot.Backend().CurrentPlayer().diamonds);

    const auto purchases = pilot.Backend().Sent("purchase/");
    ASSERT_THAT(purchases, SizeIs(1));
    // The second of the items is the piece of furniture. Its "type" holds the style and its
    // "index" the kind, and the test follows whatever was drawn.
    const Json& piece = purchases[0].reply["data"]["items"][1];
    const auto style = FromJson<FurnitureType>(piece["type"]);
    const auto kind = FromJson<FurnitureClass>(piece["index"]);
    pilot.Tap("DECORATE");
    // A vase needs a table.
    DesignHomeOverlay::Exist()->SetNodeActive(Table, kind == Table);
    Place(style, {kind});
    EXPECT_EQ(Room(), (FurnitureDesign{{kind, style}}));
}

TEST_F(HomeJourney, AFailedSubmissionBringsTheLastRoomBack) {
    GoHome();
    // Staged after the home has opened, so the fault strikes the submission and not the loading of
    // the home.
    pilot.Stage(R"({"sandbox": {"fault": {"route": "player/update", "body": {"status": false}}}})");
    pilot.Tap("DECORATE");
    Place(Modern, {FurnitureClass::Clock, Lamp, Chair});
    pilot.Tap("SUBMIT");
    pilot.Until("Failed to submit your room");
    EXPECT_EQ(Room(), FullSet(English));
    // Still two, so the refused room was not kept in the history.
    EXPECT_THAT(Manager()->GetFurnitureHistory(), SizeIs(2));
}

// Counts of pieces that a reply spoils leave the pieces held as they were, where a spoilt one read as none.
TEST_F(HomeJourney, CountsThatCannotBeReadKeepThePiecesHeld) {
    // Asks the manager afresh on each call, so the count can be compared before and after a reply.
    const auto sofas = [] { return Manager()->GetFurnitureCount(Modern, Sofa); };
    const int held = sofas();
    // With none held at the start, a count wrongly read as zero could not be told from one that
    // was kept.
    ASSERT_GT(held, 0);
    // The counts come as JSON inside a string, so the reply as a whole parses well and one value
    // within it is unusable.
    pilot.Stage(R"({"sandbox": {"fault": {"route": "category=furniture-count", "status": 200,
        "body": {"status": true, "furnitureCount": "{\"Modern\": {\"Sofa\": \"lots\", \"Lamp\": 2}}"}}}})");
    GoHome();
    EXPECT_EQ(sofas(), held);

    // Here the submission itself succeeds and one count in its reply is negative. No sofa is
    // placed in this room, so the number held should stay the same.
    pilot.Stage(R"({"sandbox": {"fault": {"route": "player/update", "set": {"/data/furnitureCount/Modern/Sofa": -4321},
                                                "applied": true}}})");
    pilot.Tap("DECORATE");
    Place(Modern, {FurnitureClass::Clock, Lamp, Chair});
    pilot.Tap("SUBMIT");
    pilot.Until("Tap to continue");
    EXPECT_EQ(sofas(), held);
}

TEST_F(HomeJourney, TheCatalogueShowsEachSetAndTheRoomsPictureIsShared) {
    GoHome();
    pilot.Tap("CATALOGUE");
    pilot.Until("Designer Combo bonus");
    pilot.Tap("OK");
    pilot.Tap("Posh");
    EXPECT_TRUE(pilot.Sees("POSH SET"));
    // The set captioned "Posh" is the Designer style in the data.
    EXPECT_EQ(Room(), FullSet(Designer));
    pilot.Tap("TopBarHUD.m_backButton");
    pilot.Tap("SHARE");
    pilot.Tap("SHARE IT");
    pilot.Wait(0.2);
    EXPECT_THAT(pilot.Events(), Contains(HasSubstr("Mansion.png")));
}

/// The mean colour of the middle of a rectangle, which a picture of it scaled to another rectangle shares.
Color MeanOfTheMiddle(const Rect& area) {
    Color mean{0, 0, 0, 1};
    constexpr int across = 24;
    constexpr int down = 12;
    // Samples 24 by 12 points between 20% and 80% of each side: column 0 lies at 0.2 and column 23
    // at 0.8. Fractions of the area, not pixels, make two rectangles of different size give the
    // same points of the picture.
    for (int column = 0; column < across; ++column)
        for (int row = 0; row < down; ++row) {
            const Vector2 at{area.min.x + area.Size().x * (0.2f + 0.6f * column / (across - 1)),
                             area.min.y + area.Size().y * (0.2f + 0.6f * row / (down - 1))};
            const Color color = Eyes::ColorAt(at);
            // Divided by all 288 samples as it is added, so the sum is already the mean.
            mean.r += color.r / (across * down);
            mean.g += color.g / (across * down);
            mean.b += color.b / (across * down);
        }
    return mean;
}

TEST_F(HomeJourney, ARoomSharedAsSoonAsTheHomeOpensIsPicturedWithoutTheLobbyThroughIt) {
    GoHome();
    pilot.Tap("SHARE");
    pilot.Until("ShareRoomOverlay");
    // Lets the overlay settle before its colours are read from the screen; the same pause follows
    // when it closes.
    pilot.Wait(1);
    const Color pictured = MeanOfTheMiddle(ShareRoomOverlay::Exist()->GetNode().Get<Node>("roomPreview").WorldBounds());
    pilot.Back();
    pilot.UntilGone("ShareRoomOverlay");
    pilot.Wait(1);
    const Color room = MeanOfTheMiddle(DesignHomeOverlay::Exist()->GetNode().Get<Node>("roomScreen").WorldBounds());
    // Faded in halfway, the lobby's purple showed through the picture, some 0.05 away.
    EXPECT_LT(std::abs(pictured.r - room.r) + std::abs(pictured.g - room.g) + std::abs(pictured.b - room.b), 0.025f);
}

TEST_F(HomeJourney, EveryPieceHasItsArtAndANameAndNoOtherDoes) {
    GoHome();
    for (const FurnitureType style : EnumValues<FurnitureType>())
        for (const FurnitureClass kind : EnumValues<FurnitureClass>())
            EXPECT_TRUE(Manager()->GetFurnitureIcon(style, kind) && Manager()->GetFurnitureSprite(style, kind))
                << Manager()->GetFurnitureFullName(style, kind);
    // The shown name can differ from the enumerator, as the space in "New Year" does.
    EXPECT_EQ(Manager()->GetFurnitureFullName(NewYear, Painting), "New Year Painting");
    EXPECT_EQ(Manager()->GetFurnitureDescription(Christmas, Vase),
              "A limited edition Vase from the Christmas collection.");
    // A style outside the enumeration gives an empty name and does not fail.
    EXPECT_EQ(Manager()->GetFurnitureFullName(static_cast<FurnitureType>(25), Vase), "");
}

class WideHomeJourney : public HomeJourney {
protected:
    // A 21:9 screen, wide enough that one kind's pieces leave room in the bar.
    WideHomeJourney() : HomeJourney({.width = 2520, .height = 1080}) {}
};

TEST_F(WideHomeJourney, ATrayThatDoesNotFillItsBarStandsInItsMiddle) {
    GoHome();
    pilot.Tap("DECORATE");
    pilot.Tap("Sofa");
    pilot.Wait(1);
    const Node footer = DesignHomeOverlay::Exist()->GetNode().Get<Node>("m_decorateFooter");
    const Rect bar = footer.WorldBounds();
    const Rect tray = footer.Get<Node>("tray").WorldBounds();
    const Rect submit = footer.Get<Node>("submitButton").WorldBounds();
    ASSERT_GT(tray.Size().x, 0) << "no sofas to show";
    // Below 80% of the space left of the submit button the tray has visible room to be off centre;
    // a fuller one would pass wherever it stood.
    ASSERT_LT(tray.Size().x, (submit.min.x - bar.min.x) * 0.8) << "a tray that fills its bar shows nothing";
    // The gaps on both sides must be equal: in a space from 0 to 100, a tray of 40 would stand
    // from 30 to 70.
    EXPECT_NEAR(tray.min.x - bar.min.x, submit.min.x - tray.max.x, 0.1);
}

TEST(HomeRules, MatchingPiecesCountBeforeAFullRoomAndATieGoesToTheLowerStyle) {
    // One piece each is a tie, and English wins as the lower enumerator, with a count of 1.
    EXPECT_EQ(LeadingStyle({{Sofa, Italian}, {Lamp, English}}), std::pair(English, 1));
    // Each row gives the pieces placed, how many match, their style and how the comment begins.
    // Thirteen of thirteen splits by style, and seven matches rank above six. With six matching,
    // the number of pieces decides: 13, 10 and 7 each get their own words.
    const std::tuple<int, int, FurnitureType, const char*> cases[] = {
        {13, 13, Italian, "Bravo!"},    {13, 13, Christmas, "Amazing!"}, {13, 10, Modern, "Looking good!"},
        {13, 7, Modern, "Ohhh"},        {13, 6, Modern, "Nice,"},        {10, 6, Modern, "The room's"},
        {7, 6, Modern, "It's starting"}};
    for (const auto& [pieces, same, style, start] : cases)
        EXPECT_THAT(DesignHomeReward::CommentOn(pieces, same, style), StartsWith(start));
}

class MetaSandboxTest : public SandboxTest {
protected:
    MetaSandboxTest() : SandboxTest(false) {}
};

TEST_F(MetaSandboxTest, OnlyTheFirstRoomMayUseTheTutorialsPiecesAndASecondPaysNothing) {
    // Sends a room as the overlay would, but without the app, so the backend's own rules are what
    // answers.
    const auto submit = [&](const char* room) {
        return Post("player/update/{player}", {{"furnitureHistory", Json::parse(room)}});
    };
    constexpr auto starter = R"({"Carpet": "Designer", "Table": "Modern", "Chair": "Modern", "Sofa": "Modern"})";
    EXPECT_EQ(submit(starter)["status"], true);
    EXPECT_EQ(submit(starter)["status"], false);
    // Read after both submissions, so it also shows that the refused second one added nothing.
    EXPECT_EQ(backend.CurrentPlayer().coins, 1'125'000);
    // Leaving out the sofa does not make the starter pieces acceptable a second time.
    EXPECT_EQ(submit(R"({"Carpet": "Designer", "Table": "Modern", "Chair": "Modern"})")["status"], false);
}

TEST_F(MetaSandboxTest, TheWheelPaysOnceADayAndAMissedDayEndsTheStreak) {
    const auto spin = [&] { return Post("rewards/{player}/DAILY_BONUS")["data"]; };
    EXPECT_EQ(spin()["status"], false);
    // Days are counted from the previous round: one day later pays x1, the next day x2, and a gap
    // of two days falls back to x1.
    for (const auto [daysLater, multiplier] : {std::pair(1, "x1"), {1, "x2"}, {2, "x1"}}) {
        now = now.AddDays(daysLater);
        const Json reply = spin();
        EXPECT_EQ(reply["rewardData"]["multiplier"], multiplier);
        EXPECT_EQ(spin()["status"], false);
        // cur3 is the balance after the payout, not the amount won. The refused spin in between
        // must not have changed it.
        EXPECT_EQ(reply["rewardData"]["cur3"], backend.CurrentPlayer().coins);
        now = now.AddMinutes(5);
        EXPECT_EQ(spin()["status"], false);
    }
}

TEST_F(MetaSandboxTest, ABriefcaseCostsItsPriceAndHoldsThreeThings) {
    // The refused purchase comes first, so the items and the diamonds below belong to the silver
    // one.
    EXPECT_EQ(Post("purchase/{player}/briefcase-bronze")["status"], false);
    EXPECT_EQ(Post("purchase/{player}/briefcase-silver")["data"]["items"].size(), 3u);
    EXPECT_LT(backend.CurrentPlayer().diamonds, 50);
}

} // namespace
