#pragma once

#include "sandbox/areas/slots/Machines.h"
#include "sandbox/players/Player.h"

namespace sandbox::slots {

/// Unlocked by level or with diamonds, or featured today.
bool MayPlay(const Player& player, const Machine& machine, int category);

} // namespace sandbox::slots
