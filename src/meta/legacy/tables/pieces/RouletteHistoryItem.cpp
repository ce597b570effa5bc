/*
 * Writes a wheel number and colours its background.
 */
#include "meta/legacy/tables/pieces/RouletteHistoryItem.h"

#include <algorithm>
#include <array>

// False does not mean black, as 0 and 37 give false too.
bool RouletteHistoryItem::IsRed(int p_value) {
    constexpr std::array reds{1, 3, 5, 7, 9, 12, 14, 16, 18, 19, 21, 23, 25, 27, 30, 32, 34, 36};
    return std::ranges::find(reds, p_value) != reds.end();
}

void RouletteHistoryItem::Init(int p_value) {
    GetNode().SetSiblingIndex(0);
    m_valueText.SetText(p_value == 37 ? "00" : std::to_string(p_value));
    const bool zero = p_value == 0 || p_value == 37;
    // Zeros are sorted out first: 37 is green, 19 red and 20 black.
    m_bg.SetColor(zero ? GREEN : IsRed(p_value) ? RED : Color{0, 0, 0, 1});
}
