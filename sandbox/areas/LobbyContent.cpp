/*
 * Builds the records of the lobby's tiles, carousel and news from a fixed table and puts them into
 * the badges reply as "featuredProducts". They are made anew for each reply, with day offsets
 * turned into epoch milliseconds from the current midnight. A staged "content" order is kept in
 * the world's state and, while it holds an array, replaces the whole table. The two sources are
 * never merged.
 */
#include "core/Format.h"
#include "sandbox/Area.h"

namespace sandbox {
namespace {

/// The times are in days from the last midnight, so that the content never runs out.
struct Content {
    const char* recordType;
    const char* id;
    int priority;
    const char* action;
    const char* arg1 = "";
    // 0 is the last midnight, so a row without a start day has already begun.
    int startDay = 0;
    // Without a value the record has no "endEpoch" at all, and the item has no end.
    std::optional<int> endDay;
    const char* content = "";
    const char* buttonText = "";
};

// The `arg1` of a "claimpromo" row has to be a key of `promoCodes` in PromoCodes.cpp, in upper
// case as there. Otherwise the claim behind the button is refused as not available.
const Content contents[] = {
    {.recordType = "FEATURED", .id = "coin_sale", .priority = 1, .action = "openshop", .endDay = 1},
    {.recordType = "FEATURED", .id = "vip_club", .priority = 2, .action = "openvip"},
    {.recordType = "FEATURED", .id = "boosters", .priority = 3, .action = "openbooster", .endDay = 3},
    {.recordType = "CAROUSEL", .id = "slot_safari", .priority = 2, .action = "openslots", .endDay = 5},
    {.recordType = "CAROUSEL", .id = "briefcases", .priority = 6, .action = "openbriefcase"},
    {.recordType = "NEWS",
     .id = "welcome_gift",
     .priority = 1,
     .action = "claimpromo",
     .arg1 = "WELCOME",
     .content = "Welcome to Brivana Casino! Here is a little something to get you spinning.",
     .buttonText = "CLAIM"},
    {.recordType = "NEWS",
     .id = "lucky_day",
     .priority = 2,
     .action = "claimpromo",
     .arg1 = "LUCKYDAY",
     .startDay = -1,
     .endDay = 2,
     .content = "It's your lucky day: a free gift, while it lasts.",
     .buttonText = "CLAIM"},
    {.recordType = "NEWS",
     .id = "bingo_night",
     .priority = 3,
     .action = "openbingo",
     .startDay = -3,
     .content = "The balls are rolling. Grab your cards and join a live bingo round!",
     .buttonText = "PLAY"},
};

/// Records that stand in for the usual ones.
struct StagedContent {
    static constexpr auto storedAs = "lobbyContent";
    // Null until something is staged, which is how Records tells that the table applies.
    Json records;
    JSON_FIELDS(records)
};

// `midnight` is the base for both times. With a start day of -1 and an end day of 2, a record made
// at any hour of the 10th runs from the 9th at 00:00 to the 12th at 00:00.
Json Record(const Content& item, DateTime midnight) {
    Json record = {{"featuredProductId", item.id},
                   {"recordType", item.recordType},
                   {"imagePath", Format("content/{0}.png", item.id)},
                   {"priority", item.priority},
                   {"action", item.action},
                   {"arg1", item.arg1},
                   {"arg2", ""},
                   // A tile is also shown beside a machine, and the shop opens over that.
                   {"returnToHome", std::string_view(item.recordType) != "FEATURED"},
                   {"content", item.content},
                   {"buttonText", item.buttonText},
                   {"startEpoch", midnight.AddDays(item.startDay).ToUnixMilliseconds()}};
    if (item.endDay) record["endEpoch"] = midnight.AddDays(*item.endDay).ToUnixMilliseconds();
    return record;
}

Json Records(World& world) {
    // The test is for an array, not for content: a staged empty array leaves the lobby empty,
    // while staging null or anything else that is no array brings the table back.
    if (const Json& staged = world.State<StagedContent>().records; staged.is_array()) return staged;
    Json records = Json::array();
    for (const Content& item : contents)
        records.push_back(Record(item, world.Now().Date()));
    return records;
}

} // namespace

SANDBOX_AREA(LobbyContent) {
    area.Fill(Composite::Badges, [](Player& player, Json& data) { data["featuredProducts"] = Records(*player.world); });
    // Staged records are stored and later sent just as they come. They need the full form that
    // Record gives, with absolute epochs and not day offsets.
    area.OnStage("content", [](World& world, const Json& records) { world.State<StagedContent>().records = records; });
}

} // namespace sandbox
