#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// All the game's chance comes from here, so that a seed repeats a run.
namespace Random {

/// From `min` up to, but not including, `max`; `min` when the range is empty.
int Range(int min, int max);
float Range(float min, float max);
/// From the system's secure source, unless a seed was given.
uint32_t Secure();
/// "xxxxxxxx-xxxx-4xxx-xxxx-xxxxxxxxxxxx", in lower case.
std::string NewGuid();
/// 32 hexadecimal digits that never repeat, seed or not: a seeded run that restarts over the same data must not
/// give a request the key of one from before.
std::string NewUniqueKey();

template <class T>
void Shuffle(std::vector<T>& items) {
    for (int count = static_cast<int>(items.size()); count > 1; --count)
        std::swap(items[count - 1], items[Range(0, count)]);
}

void Seed(uint64_t seed);

} // namespace Random
