/*
 * Puts the data of one item on its icon and label, and hands the rest to the node as properties.
 */
#include "prizes/display/PrizingDisplayItem.h"

#include "core/Enum.h"

namespace {

constexpr float alphaUnderText = 0.67f;

} // namespace

void PrizingDisplayItem::Init(const PrizingDisplayData& data) {
    const bool isDimmed = shouldAlphaIcon && !data.text.empty();
    icon.SetSprite(data.sprite);
    // An item without a sprite hides its icon; dimming applies only when there is text and
    // shouldAlphaIcon is set.
    icon.SetAlpha(!data.sprite ? 0 : isDimmed ? alphaUnderText : 1);
    amount.SetText(data.text);
    amount.SetFontSize(static_cast<float>(data.textSize));
    GetNode().Set("kind", data.id);
    GetNode().Set("single", data.count == 1);
    GetNode().Set("bestFit", data.textBestFit);
    GetNode().Set("placement", EnumName(data.textAlignment));
}
