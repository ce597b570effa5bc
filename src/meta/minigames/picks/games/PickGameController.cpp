#include "meta/minigames/picks/games/PickGameController.h"

#include "engine/world/Random.h"

int RandomPoolIndex(int count) {
    // Up to count - 2, as the games have always drawn.
    return Random::Range(0, count - 1);
}

bool RandomCoinFlip() {
    return Random::Range(0, 2) == 1;
}
