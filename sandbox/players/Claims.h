#pragma once

#include "sandbox/players/Prize.h"

namespace sandbox {

/// Pays a claim that names what it is for (a day's gift, a hot square) once, however often it is made: `claim` runs
/// the first time that this player uses `key`, and later calls get that same reply. A resend of one request needs
/// none of this: the sandbox answers it by its key.
Json Once(Player& player, const std::string& key, const std::function<Json()>& claim);

/// What a video watched at this placement will pay, once. It replaces an earlier offer there.
/// POST rewardedvideo/{player}/{placement} answers for it, unless an area has a route for that placement.
void OfferVideoReward(Player& player, const std::string& placement, const Prize& prize);

/// Grants the offer, and gives {"data": ...} with the prize and its `prizeValue` and `totalPrize` in coins.
/// A repeat gets the same reply and nothing more. Refuses when nothing was offered.
Json ClaimVideoReward(Player& player, const std::string& placement);

} // namespace sandbox
