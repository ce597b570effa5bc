/*
 * Keeps each player's friend list and answers for it. Friends may be real players of this world or
 * simulated regulars, and LookUp turns either into the one form that is stored and sent. Befriend
 * writes to one list only, so Add calls it once for each side when both are real.
 */
#include "sandbox/areas/social/Friends.h"

namespace sandbox {
namespace {

constexpr size_t veteransFriends = 3;
constexpr size_t suggestionCount = 6;
constexpr int mostMutualFriends = 12;

// The count of mutual friends comes from the level, so it stays the same from reply to reply and
// lies between 1 and 12: level 17 gives 6.
Acquaintance Describe(const Regular& regular) {
    return {regular.id, regular.name, regular.photo, regular.level % mostMutualFriends + 1};
}

/// A real player, or one of the regulars.
Acquaintance LookUp(World& world, const std::string& id) {
    if (const Player* player = world.FindPlayer(id)) return {player->id, player->name, player->photo};
    for (const Regular& regular : Regulars(world))
        if (regular.id == id) return Describe(regular);
    throw Refusal("PLAYER_NOT_FOUND");
}

// Does not look for duplicates, so callers check first. The reference returned points into the
// list and holds only until the list next changes.
const Acquaintance& Befriend(Player& player, Acquaintance other, DateTime since) {
    other.created = since.ToUnixMilliseconds();
    return player.State<FriendList>().friends.emplace_back(std::move(other));
}

Json List(Request& request) {
    const FriendList& list = request.Caller().State<FriendList>();
    std::vector<Acquaintance> suggestions;
    // Takes the regulars in their own order, so a befriended one gives way to the next in line.
    for (const Regular& regular : Regulars(request.world))
        if (suggestions.size() < suggestionCount && !list.Has(regular.id)) suggestions.push_back(Describe(regular));
    return {{"friends1", ToJson(list.friends)}, {"friends2", ToJson(suggestions)}};
}

Json Add(Request& request) {
    Player& player = request.Caller();
    World& world = request.world;
    const std::string id = request.Value("friend");
    if (id == player.id) throw Refusal("PLAYER_ADD_FRIEND__SELF");
    if (player.State<FriendList>().Has(id)) throw Refusal("PLAYER_ADD_FRIEND__FRIEND_EXISTS");

    // An unknown id finds no player here and is refused by LookUp below, before any list has
    // changed.
    if (Player* other = world.FindPlayer(id)) Befriend(*other, LookUp(world, player.id), world.Now());
    return {{"friend", ToJson(Befriend(player, LookUp(world, id), world.Now()))}};
}

void StartFriends(Player& player) {
    if (!player.veteran) return;
    const std::vector<Regular> regulars = Regulars(*player.world);
    // Dates the friendships 3.3, 6.6 and 9.9 days back. There must be at least three regulars.
    for (size_t index = 0; index < veteransFriends; ++index)
        Befriend(player, Describe(regulars[index]), player.world->Now().AddDays(-3.3 * (index + 1)));
}

} // namespace

SANDBOX_AREA(Friends) {
    area.Get("player/friends/{player}?type=all", List);
    area.Post("player/friends/{player}/{friend}", Add);
    area.Get("player/{other}?category=avatar", [](Request& request) -> Json {
        return {{"avatar", LookUp(request.world, request.Value("other")).playerPhotoUrl}};
    });
    area.OnNewPlayer(StartFriends);
    // Reads straight into the list, bypassing Befriend: dates are as the order gives them, and no
    // other player's list is touched.
    area.OnStage("friends", [](World& world, const Json& order) {
        ReadJson(order, world.CurrentPlayer().State<FriendList>().friends);
    });
}

} // namespace sandbox
