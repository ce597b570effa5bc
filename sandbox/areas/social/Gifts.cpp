/*
 * Runs the daily gifts between friends. Every handler reaches a player's gifts through BoxOf,
 * which first drops what is out of date, so lists, badge and claims see the same gifts. Gifts
 * arrive through Deliver, either from simulated friends at login or from a real player's Send, and
 * wait as unclaimed until Claim pays them once. The sent list is what holds a sender to one gift a
 * day for each friend.
 */
#include "sandbox/areas/social/Friends.h"

namespace sandbox {
namespace {

constexpr auto giftType = "4f3b9e9f-8656-4ded-8c5a-4ba448b5afa6";
constexpr int daysKept = 30;
const Prize giftPrize{.cur3 = 25'000, .cur4 = 1};

constexpr std::array greetings{"Here's a little luck for your next spin!", "A gift for you. Go hit that jackpot!",
                               "Free coins, from me to you!", "See you at the bingo hall tonight?"};

// The claim status is "unclaimed" or "claimed", and dateClaimed stays 0 until the claim.
struct ReceivedGift {
    std::string id;
    std::string giftId = giftType;
    std::string from;
    int64_t dateReceived = 0;
    std::string claimStatus = "unclaimed";
    int64_t dateClaimed = 0;
    std::string message;
    JSON_FIELDS(id, giftId, from, dateReceived, claimStatus, dateClaimed, message)
};

struct SentGift {
    std::string id;
    std::string giftId;
    std::string to;
    int64_t dateSent = 0;
    JSON_FIELDS(id, giftId, to, dateSent)
};

struct GiftBox {
    static constexpr auto storedAs = "gifts";
    std::vector<ReceivedGift> received;
    /// Only today's, since the app shows everyone on this list as served.
    std::vector<SentGift> sent;
    /// When the simulated friends last sent theirs.
    DateTime lastDelivery;
    JSON_FIELDS(received, sent, lastDelivery)
};

// Prunes on each call: received gifts after 30 days, sent ones at midnight. Erasing shifts the
// elements, so a reference or iterator to a gift must not be kept across another call for the same
// player.
GiftBox& BoxOf(const Player& player) {
    GiftBox& box = player.State<GiftBox>();
    const int64_t oldest = player.world->Now().AddDays(-daysKept).ToUnixMilliseconds();
    const int64_t midnight = player.world->Now().Date().ToUnixMilliseconds();
    std::erase_if(box.received, [oldest](const ReceivedGift& gift) { return gift.dateReceived < oldest; });
    std::erase_if(box.sent, [midnight](const SentGift& gift) { return gift.dateSent < midnight; });
    return box;
}

void Deliver(const Player& to, const std::string& from, DateTime when) {
    std::vector<ReceivedGift>& received = BoxOf(to).received;
    const int64_t date = when.ToUnixMilliseconds();
    // The id joins sender and time, so gifts from one sender need different times. The greeting
    // follows the number of gifts already there: with five in the box, 5 % 4 picks the second.
    received.push_back({.id = fmt::format("{}-{}", from, date),
                        .from = from,
                        .dateReceived = date,
                        .message = greetings[received.size() % greetings.size()]});
}

/// At the day's first login, so that the badge and the list agree for the whole visit.
void DeliverFromSimulatedFriends(Player& player) {
    World& world = *player.world;
    // Stores the new time and compares the old one in a single step, so a later login on the same
    // day finds today's date and stops.
    if (std::exchange(BoxOf(player).lastDelivery, world.Now()).Date() == world.Now().Date()) return;
    DateTime when = world.Now();
    // Real players are passed over, since theirs come through Send. Each delivery is dated 47
    // minutes before the previous one: 47 minutes ago, then 94, and so on.
    for (const Acquaintance& sender : player.State<FriendList>().friends)
        if (!world.FindPlayer(sender.playerId)) Deliver(player, sender.playerId, when = when.AddMinutes(-47));
}

/// False when it had been claimed before.
bool Claim(Player& player, ReceivedGift& gift) {
    // The gift is marked before anything is granted, so a second claim pays nothing.
    if (std::exchange(gift.claimStatus, "claimed") == "claimed") return false;
    gift.dateClaimed = player.world->NowMilliseconds();
    Grant(player, giftPrize, "Gift");
    return true;
}

Json ClaimOne(Request& request) {
    Player& player = request.Caller();
    std::vector<ReceivedGift>& received = BoxOf(player).received;
    const auto gift = std::ranges::find(received, request.Value("gift"), &ReceivedGift::id);
    if (gift == received.end()) throw Refusal("GIFT_NOT_FOUND");
    // The result is ignored on purpose of the reply: a repeated claim gets the same answer, with
    // balances that did not grow.
    Claim(player, *gift);
    return {{"giftData", {{"cur3", giftPrize.cur3}, {"cur4", giftPrize.cur4}}},
            {"playerData", {{"cur3", player.coins}, {"cur4", player.diamonds}}}};
}

Json ClaimAll(Request& request) {
    Player& player = request.Caller();
    GiftBox& box = BoxOf(player);
    std::vector<std::string> senders;
    for (ReceivedGift& gift : box.received)
        if (Claim(player, gift)) senders.push_back(gift.from);

    Json gifts = Json::array();
    // There is one entry for each gift claimed just now, so a sender with two gifts appears twice.
    // With nothing to claim the reply holds an empty list.
    for (const std::string& sender : senders)
        gifts.push_back({{"playerId", sender}, {"cur3", giftPrize.cur3}, {"cur4", giftPrize.cur4}});
    return {{"giftData", gifts}};
}

/// Whoever has had today's gift gets no second one, which also makes a retry safe.
Json Send(Request& request, const std::vector<std::string>& recipients) {
    Player& player = request.Caller();
    World& world = request.world;
    if (request.Value("gift") != giftType) throw Refusal("GIFT_NOT_FOUND");
    std::vector<SentGift>& sent = BoxOf(player).sent;
    for (const std::string& recipient : recipients) {
        // Checked one by one, so when a later recipient is refused, those before have already been
        // served.
        if (!player.State<FriendList>().Has(recipient)) throw Refusal("GIFT_RECEIVER_NOT_A_FRIEND");
        if (std::ranges::count(sent, recipient, &SentGift::to) > 0) continue;
        // Recorded before delivery and looked up on each turn, so a name that appears twice in the
        // request is served once. A simulated friend has no box, and for them this record is all
        // that happens.
        sent.push_back({world.NewId(), giftType, recipient, world.NowMilliseconds()});
        if (const Player* other = world.FindPlayer(recipient)) Deliver(*other, player.id, world.Now());
    }
    return Json::object();
}

} // namespace

SANDBOX_AREA(Gifts) {
    area.Get("gifts/list/{player}?type=received",
             [](Request& request) -> Json { return {{"data", ToJson(BoxOf(request.Caller()).received)}}; });
    area.Get("gifts/list/{player}?type=sent",
             [](Request& request) -> Json { return {{"data", ToJson(BoxOf(request.Caller()).sent)}}; });
    area.Post("gifts/claim/{player}/{gift}", ClaimOne);
    area.Post("gifts/claim/all/{player}", ClaimAll);
    // The gift is dated by the world's clock and not by the time in the route.
    area.Post("gifts/send/{player}/{to}/{gift}/{time}",
              [](Request& request) { return Send(request, {request.Value("to")}); });
    area.Post("gifts/send/all/{player}/{gift}/{time}", [](Request& request) {
        return Send(request, FromJson<std::vector<std::string>>(Member(request.body, "receiverIds")));
    });
    area.OnLogin(DeliverFromSimulatedFriends);
    area.Fill(Composite::Badges, [](Player& player, Json& data) {
        // Counts after BoxOf has pruned, so expired gifts do not keep the badge lit.
        data["gifts"] = std::ranges::count(BoxOf(player).received, "unclaimed", &ReceivedGift::claimStatus);
    });
}

} // namespace sandbox
