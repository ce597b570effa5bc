#pragma once

#include "core/Amount.h"

#include <algorithm>

/// One machine in the player's list.
struct SlotsUnlockedDataModel {
    /// 1 for each bet category that is unlocked.
    std::vector<Count<int>> category;
    /// The machine's theme value, not its chapter.
    Count<int> chapter;
    JSON_FIELDS(category, chapter)

    /// Whether this is the machine of that theme value: one whose theme cannot be read is none.
    bool IsMachine(int theme) const { return chapter.Number() == theme; }
    /// Whether that bet category is open: none is where one of them cannot be read, for the list is read whole.
    bool Opens(int category) const;
    bool OpensAny() const;
};

inline bool SlotsUnlockedDataModel::Opens(int index) const {
    const auto flags = NumbersOf(category);
    return flags && index >= 0 && index < std::ssize(*flags) && (*flags)[index] == 1;
}

inline bool SlotsUnlockedDataModel::OpensAny() const {
    const auto flags = NumbersOf(category);
    return flags && std::ranges::count(*flags, 1) > 0;
}
