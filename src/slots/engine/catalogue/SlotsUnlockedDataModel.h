#pragma once

#include "core/Model.h"

/// One machine in the player's list.
struct SlotsUnlockedDataModel {
    /// 1 for each bet category that is unlocked.
    std::vector<int> category;
    /// The machine's theme value, not its chapter.
    int chapter = 0;
    JSON_FIELDS(category, chapter)
};
