/*
 * Picks a pool at random and returns a reference into this object.
 */
#include "meta/minigames/picks/records/MinigameData.h"

#include "engine/world/Random.h"

const std::vector<int64_t>& MinigameData::GetRandomPool() const {
    return Prizes[static_cast<size_t>(Random::Range(0, static_cast<int>(Prizes.size())))].m_prizes;
}
