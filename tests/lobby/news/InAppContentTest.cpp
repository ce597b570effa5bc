/*
 * Passes content records through the data manager and checks the news list and the tiles of the
 * top bar. SetUp stages an empty content list before Load, so that the tiles shown are those a
 * test offers. Offer gives the records to the manager first and then has the bar build its tiles
 * from them. Pictures and expiry take time, so most checks come after a wait.
 */
#include "engine/world/Clock.h"
#include "lobby/news/FeaturedContentItem.h"
#include "lobby/news/InAppContentDataManager.h"
#include "sandbox/Sandbox.h"
#include "tests/lobby/topbar/TopBarTest.h"
#include "tutorials/PostGameTutorialOverlay.h"

using testing::ElementsAre;

TEST(ContentItem, CountdownTextHoldsAtTheEdges) {
    // The two largest units are shown and the rest is dropped: 91,800 seconds are one day, one
    // hour and 30 minutes, and read "1D, 1H". Below a minute only seconds remain, and 0 reads as
    // ended.
    const std::pair<int, const char*> cases[] = {
        {91'800, "1D, 1H"}, {86'400, "1D, 0H"}, {3600, "1H, 0M"}, {90, "1M, 30S"},
        {60, "1M, 0S"},     {59, "59S"},        {0, "ENDED"},
    };
    for (const auto& [seconds, expected] : cases)
        EXPECT_EQ(ContentItem::EndsInString(TimeSpan::FromSeconds(seconds)), expected);
}

class InAppContent : public TopBarTest {
protected:
    void SetUp() override {
        pilot.Stage(R"({"sandbox": {"content": []}})");
        Load();
    }

    static FeaturedDataModel Tile(const std::string& picture, std::optional<double> secondsLeft = {}) {
        FeaturedDataModel record{.imagePath = "content/" + picture, .recordType = "FEATURED"};
        // The end is fixed as a point in time when the record is made, so time spent before it is
        // offered counts as well. Without secondsLeft the record keeps its default end, and its
        // tile does not expire.
        if (secondsLeft) record.endEpoch = Clock::UtcNow().AddSeconds(*secondsLeft).ToUnixMilliseconds();
        return record;
    }

    void Offer(std::vector<FeaturedDataModel> records) const {
        InAppContentDataManager::Instance()->InitInAppContent(std::move(records));
        bar->InitFeaturedContent();
    }

    std::vector<std::string> ShownPictures() const {
        std::vector<std::string> names;
        // Tiles that are switched off can still be among the children, so only active ones count.
        for (const auto& tile : bar->GetNode().GetComponentsInChildren<FeaturedContentItem>())
            if (tile->IsActive())
                names.push_back(Image(tile->GetNode().Get<Node>("backgroundImage")).GetSprite().Name());
        return names;
    }
};

TEST_F(InAppContent, NewsComeNewestFirstAndThenByPriority) {
    const auto content = InAppContentDataManager::Instance();
    // The later start wins, so "newest" with 7 leads in spite of its priority of 9. "first" and
    // "second" share the start 5 and go by the lower priority. "other" has the latest start, but
    // its type is in lower case and does not count as news.
    content->InitInAppContent({{.featuredProductId = "undated", .recordType = "NEWS"},
                               {.featuredProductId = "second", .startEpoch = 5, .recordType = "NEWS", .priority = 2},
                               {.featuredProductId = "other", .startEpoch = 9, .recordType = "news"},
                               {.featuredProductId = "first", .startEpoch = 5, .recordType = "NEWS", .priority = 1},
                               {.featuredProductId = "newest", .startEpoch = 7, .recordType = "NEWS", .priority = 9}});
    std::vector<std::string> ids;
    for (const FeaturedDataModel& record : content->NewsContent())
        ids.push_back(record.featuredProductId);
    EXPECT_THAT(ids, ElementsAre("newest", "first", "second", "undated"));
}

// A priority that cannot be read puts its record after the others, where it read as 0 and went before every other.
TEST_F(InAppContent, ARecordWhosePriorityCannotBeReadGoesLast) {
    const auto content = InAppContentDataManager::Instance();
    // No record has a start, so priority alone decides: -4321, 1, 2. A word, a number too large
    // for an int and a fraction are all unreadable, and those three keep the order they came in.
    content->InitInAppContent(FromJsonText<std::vector<FeaturedDataModel>>(R"([
        {"featuredProductId": "lots", "recordType": "NEWS", "priority": "lots"},
        {"featuredProductId": "huge", "recordType": "NEWS", "priority": 1e39},
        {"featuredProductId": "half", "recordType": "NEWS", "priority": 0.5},
        {"featuredProductId": "second", "recordType": "NEWS", "priority": 2},
        {"featuredProductId": "below", "recordType": "NEWS", "priority": -4321},
        {"featuredProductId": "first", "recordType": "NEWS", "priority": 1}])"));
    std::vector<std::string> ids;
    for (const FeaturedDataModel& record : content->NewsContent())
        ids.push_back(record.featuredProductId);
    EXPECT_THAT(ids, ElementsAre("below", "first", "second", "lots", "huge", "half"));
}

TEST_F(InAppContent, ATileNeverShowsAWithdrawnOfferOrItsPicture) {
    // The delay keeps this picture on its way while the second offer replaces its record, and the
    // wait of 2 below outlasts it.
    pilot.Stage(R"({"sandbox": {"fault": {"route": "coin_sale", "delay": 1}}})");
    Offer({Tile("coin_sale"), Tile("boosters"), Tile("missing")});
    // "vip_club" takes the first tile from "coin_sale". The late picture must not land on that
    // tile, and "missing" gets no tile at all as it has no picture to show.
    Offer({Tile("vip_club"), Tile("boosters"), Tile("missing")});
    pilot.Wait(2);
    EXPECT_THAT(ShownPictures(), ElementsAre("content/vip_club", "content/boosters"));

    Offer({Tile("coin_sale")});
    bar->ShowFeaturedContent();
    EXPECT_THAT(ShownPictures(), ElementsAre("content/coin_sale"));
    // The picture that came too late for its tile was still kept, so it shows above without a wait
    // or a second request.
    EXPECT_EQ(pilot.Backend().Sent("coin_sale").size(), 1);
}

TEST_F(InAppContent, ATileGoesAtTheEndOfItsOwnRecord) {
    Offer({Tile("coin_sale", 3), Tile("boosters", 3)});
    pilot.Wait(1);
    // The new records replace the old ends. "coin_sale" now ends 4 seconds after the start of the
    // test instead of 3, and "boosters" no longer ends, so only the latter is left after 6
    // seconds.
    Offer({Tile("coin_sale", 3), Tile("boosters")});
    pilot.Wait(5);
    EXPECT_THAT(ShownPictures(), ElementsAre("content/boosters"));

    Offer({Tile("coin_sale", 1)});
    pilot.Wait(3);
    // When the last tile expires, the bar must also drop its flag for having tiles.
    EXPECT_FALSE(bar->hasFeaturedActive);
}

TEST_F(InAppContent, TilesMakeWayForTutorialsAndTournaments) {
    const auto tutorial = PostGameTutorialOverlay::Instance();
    tutorial->isOnTutorial = true;
    Offer({Tile("coin_sale"), Tile("boosters")});
    pilot.Wait(1);
    EXPECT_THAT(ShownPictures(), ElementsAre());

    tutorial->isOnTutorial = false;
    // Entering a mode makes the bar look again at what may be shown, so both tiles are back
    // without a new offer.
    EnterMode(GameMode::Slots);
    EXPECT_EQ(ShownPictures().size(), 2);
    // On a tournament there is room for the first tile only.
    Profile::SetOnTournament(1);
    EnterMode(GameMode::Slots);
    EXPECT_THAT(ShownPictures(), ElementsAre("content/coin_sale"));
}
