#pragma once

#include "sandbox/players/Prize.h"
#include "sandbox/world/Chance.h"

namespace sandbox {

/// Any kind of piece, which has this chance of being from a holiday set.
Item DrawFurniture(Chance& dice, double holidayChance);
/// A piece of furniture or a collectible, as the `items` of a reply list it.
Json AsReward(const Item& item);

} // namespace sandbox
