#pragma once

#include "tools/pilot/Pilot.h"

namespace Gallery {

/// In Sushi Roll, a losing spin that takes the player to the next level, and on until its popup shows: what comes of
/// a level-up is only ever seen this way.
void SpinToNextLevel(Pilot& pilot);
/// The same, and on past its COLLECT to what follows it.
void CollectNextLevel(Pilot& pilot);

} // namespace Gallery
