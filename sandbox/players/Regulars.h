#pragma once

#include "sandbox/players/Player.h"

namespace sandbox {

/// A simulated player: a rival, a past winner or a friend.
struct Regular {
    std::string id;
    std::string name;
    /// The address of a picture.
    std::string photo;
    int level = 1;
    Metal vipMetal = Metal::NONE;
};

/// The same forty every time, so that a face seen in one place is met again in another.
std::vector<Regular> Regulars(const World& world);

} // namespace sandbox
