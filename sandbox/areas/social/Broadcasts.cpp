/*
 * Simulates a timetable of live shows from the world's clock alone, with nothing stored. The time
 * is cut into numbered half-hour slots, and the slot number gives a show its channel, id, start
 * and end. The list, the composite reply, the video token and the pushed promo all start from that
 * number, so they agree on what is on, and moving the clock moves all of them.
 */
#include "sandbox/Area.h"

// A show starts on every half hour, and is followed by a short break.

namespace sandbox {
namespace {

constexpr int64_t minute = 60'000;
constexpr int64_t slotLength = 30 * minute;
constexpr int64_t showLength = 26 * minute;

struct Programme {
    const char* channel;
    const char* bannerText;
};

// The channels take turns: even slots have the first, odd slots the second.
constexpr std::array programmes{Programme{"prize_party", "PRIZE PARTY"}, Programme{"lucky_lounge", "LUCKY LOUNGE"}};

const Programme& ProgrammeOf(int64_t slot) {
    return programmes[slot % std::ssize(programmes)];
}

int64_t CurrentSlot(const World& world) {
    return world.NowMilliseconds() / slotLength;
}

// A show is on for the first 26 minutes of its slot. At exactly 26 minutes it is already off.
bool IsOnAir(const World& world) {
    return world.NowMilliseconds() % slotLength < showLength;
}

// The same slot yields the same id each time, so clients can recognise a show across replies. Slot
// 2 runs from 3,600,000 to 5,160,000 milliseconds.
Json Show(int64_t slot) {
    const Programme& programme = ProgrammeOf(slot);
    return {{"broadcastId", fmt::format("b40adca5-0000-4000-8000-{:012}-GAME", slot)},
            {"title", programme.channel},
            {"startEpoch", slot * slotLength},
            {"endEpoch", slot * slotLength + showLength},
            {"backgroundImage", fmt::format("image/broadcasts/{}.png", programme.channel)},
            {"bannerText", programme.bannerText},
            {"schedule", "0,30 * * * *"}};
}

Json Active(const World& world) {
    return IsOnAir(world) ? Json::array({Show(CurrentSlot(world))}) : Json::array();
}

// During the break the current slot is still that of the show just ended, so the next one is right
// both on and off air.
Json ComingSoon(const World& world) {
    return Json::array({Show(CurrentSlot(world) + 1)});
}

Json IssueToken(Request& request) {
    World& world = request.world;
    const std::string channel = ProgrammeOf(CurrentSlot(world)).channel;
    if (Member(request.body, "action") != "GET_TOKEN") throw Refusal("VIDEO_UNKNOWN_ACTION");
    // Only the channel of the current slot gets a token, and only until its show ends; the expiry
    // below is that same moment.
    if (!IsOnAir(world) || Member(request.body, "channelName") != channel) throw Refusal("VIDEO_CHANNEL_OFFLINE");
    return {{"data",
             {{"channelName", channel},
              {"token", world.NewId()},
              {"isOnline", true},
              {"expirationTime", CurrentSlot(world) * slotLength + showLength}}}};
}

// Echoes the keys it was asked for, whichever they are. The promo travels as JSON text inside a
// string field, so it is serialised separately.
Json CurrentRecord(World&, const Json& arguments) {
    const Json promo{{"promoButtonIsVisible", true},
                     {"promoButtonText", "CLAIM VIEWER BONUS"},
                     {"action", "claimpromo"},
                     {"arg1", "ONAIR"},
                     {"returnToHome", false}};
    return {{"actionData", JsonText(promo)}, {"pk", Member(arguments, "pk")}, {"sk", Member(arguments, "sk")}};
}

/// Text is sent as it is, so that a test can spoil it.
void PushPromo(World& world, const Json& order) {
    const std::string id = Show(CurrentSlot(world)).at("broadcastId");
    // Cutting the id at its last dash separates "GAME", the sort key, from the rest. A string
    // order skips serialising, while any other JSON is turned into text first. This also works
    // during the break, for the show just ended.
    world.Publish("onBroadcastRecordChanged", {{"actionData", order.is_string() ? order : Json(JsonText(order))},
                                               {"pk", id.substr(0, id.rfind('-'))},
                                               {"sk", "GAME"}});
}

} // namespace

SANDBOX_AREA(Broadcasts) {
    area.Get("broadcasts/list/?type=active&playerid={player}", [](Request& request) -> Json {
        return {{"data", Active(request.world)}, {"comingSoonData", ComingSoon(request.world)}};
    });
    area.Post("video", IssueToken);
    area.Query("getBroadcastRecord", CurrentRecord);
    // Shares its handler with the query, so both answer with a record of the same shape.
    area.Subscription("onBroadcastRecordChanged", CurrentRecord);
    area.Fill(Composite::Active, [](Player& player, Json& data) {
        data["broadcasts"] = {{"active", Active(*player.world)}, {"comingSoon", ComingSoon(*player.world)}};
    });
    area.OnStage("broadcastPromo", PushPromo);
}

} // namespace sandbox
