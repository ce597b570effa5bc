#pragma once

#include "sandbox/players/Prize.h"
#include "sandbox/players/Regulars.h"

namespace sandbox::bingo {

enum class Contest { Round, Tournament };

struct Win {
    Contest contest;
    std::string contestId;
    std::string code;
    std::string title;
    Prize prize;
};

/// For the recent winners and, unless a rival won it, the player's history.
void RecordWin(World& world, const Regular& winner, const Win& win);

} // namespace sandbox::bingo
