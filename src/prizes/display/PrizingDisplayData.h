#pragma once

#include "engine/Sprite.h"

/// One item of a prize row: an icon and its words.
struct PrizingDisplayData {
    enum class Alignment { Center, Bottom, BottomRight };

    std::string id;
    Sprite sprite;
    std::string text;
    int textSize = 0;
    /// The text shrinks to the item's width, where otherwise the item widens.
    bool textBestFit = false;
    Alignment textAlignment = Alignment::Center;
    /// How many, where the words for one differ.
    int64_t count = 0;
};
