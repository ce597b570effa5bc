#pragma once

#include "sandbox/areas/slots/Spin.h"
#include "sandbox/players/Prize.h"

// What a spin gives besides its coins. Each grants its share, and gives or fills in its part of the reply.

namespace sandbox::slots {

Prize DrawDrops(Player& player);
void GrantDrops(Player& player, const Prize& drops, Json& data);
void GrantExperience(Player& player, int64_t bet, Json& data);

/// `instantWinData`.
Json GrantPickGame(Player& player, const PickGame& game, int category);

std::string DrawJackpotType(Chance& dice);
/// `jackpotData`: what the jackpot symbols show, and the prize itself once five of them are in line.
Json OfferJackpot(Player& player, const std::string& type, int category, bool isWon);

} // namespace sandbox::slots
