/*
 * Builds the simulated players from fixed tables and a generator started from a fixed word, so the
 * order of the names and of the draws decides who each one is.
 */
#include "sandbox/players/Regulars.h"

#include <fmt/format.h>

namespace sandbox {
namespace {

constexpr size_t picturesInASet = 20;
constexpr std::array names{"Marisol", "Dexter",   "Priya",   "Otto",   "Yolanda",   "Kenji",   "Bernadette", "Malik",
                           "Ingrid",  "Rafael",   "Josie",   "Walt",   "Amara",     "Finn",    "Lucia",      "Hank",
                           "Noor",    "Teddy",    "Colette", "Sergio", "Lucky Lou", "Queenie", "Ace",        "Dot",
                           "Big Sal", "Sunny",    "Moxie",   "Duke",   "Pearl",     "Ziggy",   "Nana Bea",   "Rocco",
                           "Goldie",  "Maverick", "Trixie",  "Benny",  "Roxy",      "Chip",    "Vivi",       "Jax"};
// Shorter than the names, so it repeats: index 7 is NONE again, and index 8 is GOLD like index 1.
constexpr std::array metals{Metal::NONE, Metal::GOLD,   Metal::NONE, Metal::BRONZE,
                            Metal::NONE, Metal::SILVER, Metal::NONE};

} // namespace

std::vector<Regular> Regulars(const World& world) {
    Chance chance("regulars");
    std::vector<Regular> regulars;
    for (size_t index = 0; index < names.size(); ++index) {
        // Index 19 gets face/face20.png and index 20 gets cute/cute01.png.
        const std::string picture = fmt::format("image/avatar/{0}/{0}{1:02}.png",
                                                index < picturesInASet ? "face" : "cute", index % picturesInASet + 1);
        // Each round draws the id, then the level. One more draw would change everyone after it,
        // and a name put in the middle would move the later names to other ids.
        regulars.push_back({.id = fmt::format("{:08}{}", index + 1, chance.Hex(16)),
                            .name = names[index],
                            .photo = world.PublicUrl(picture),
                            .level = static_cast<int>(chance.Between(8, 140)),
                            .vipMetal = metals[index % metals.size()]});
    }
    return regulars;
}

} // namespace sandbox
