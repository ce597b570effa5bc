/*
 * Pays out video rewards by placement, and lets stage orders set the current player's fields or
 * grant a prize.
 */
#include "sandbox/Area.h"

namespace sandbox {
namespace {

void StagePlayer(World& world, const Json& order) {
    Player& player = world.CurrentPlayer();
    const Json record = ToJson(player);
    // All names are checked before anything is written, so an order with one wrong name changes
    // nothing.
    for (const auto& [name, value] : order.items())
        if (!record.contains(name) || name == "id") throw std::invalid_argument("A player has no " + name + " to set.");
    // Reset before the order is read, so that its own "exp" wins: a level alone leaves 0, a level
    // with "exp" 20 leaves 20.
    if (order.contains("level")) player.exp = 0;
    ReadJson(order, player);
    // A staged level of 0 or less becomes 1.
    player.level = std::max(player.level, 1);
}

} // namespace

SANDBOX_AREA(Wallet) {
    area.Post("rewardedvideo/{player}/{placement}",
              [](Request& request) { return ClaimVideoReward(request.Caller(), request.Value("placement")); });
    area.OnStage("player", StagePlayer);
    area.OnStage("grant",
                 [](World& world, const Json& prize) { Grant(world.CurrentPlayer(), FromJson<Prize>(prize)); });
}

} // namespace sandbox
