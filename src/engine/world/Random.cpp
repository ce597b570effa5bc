/*
 * Draws the game's chance from one shared generator, started from the system device; Seed restarts
 * it and also moves Secure, and with it NewGuid, onto it, while NewUniqueKey keeps reading the
 * device.
 */
#include "engine/world/Random.h"

#include <random>

#include <fmt/format.h>

namespace {

std::random_device device;
std::mt19937_64 generator(device());
bool seeded = false;

} // namespace

int Random::Range(int min, int max) {
    // The distribution includes both its ends, so max - 1 must not fall below min.
    return max <= min ? min : std::uniform_int_distribution(min, max - 1)(generator);
}

float Random::Range(float min, float max) {
    return min + (max - min) * std::uniform_real_distribution<float>()(generator);
}

uint32_t Random::Secure() {
    return seeded ? static_cast<uint32_t>(generator()) : device();
}

std::string Random::NewGuid() {
    const uint32_t words[] = {Secure(), Secure(), Secure(), Secure()};
    // The shift leaves 14 bits, so the OR gives 8000 to bfff for the fourth group.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:04x}{:08x}", words[0], words[1] >> 16, words[1] & 0xFFF,
                       0x8000 | words[2] >> 18, words[2] & 0xFFFF, words[3]);
}

std::string Random::NewUniqueKey() {
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", device(), device(), device(), device());
}

void Random::Seed(uint64_t seed) {
    generator.seed(seed);
    seeded = true;
}
