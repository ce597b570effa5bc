/*
 * Switches a cell's look and input separately. Whether it is active is not stored but read back
 * from the picture's colour, so tinting the picture changes the answer.
 */
#include "meta/minigames/picks/cells/ChargeLimitedItem.h"

namespace {

constexpr Color dimmed{0.5f, 0.5f, 0.5f, 1};

} // namespace

bool ChargeLimitedItem::IsActive() const {
    const Color color = displayImage.GetColor();
    // Squared distance from white, ignoring alpha: the dimmed grey gives 3 x 0.25 = 0.75, and the
    // small tolerance allows for float error.
    const float distance =
        (color.r - 1) * (color.r - 1) + (color.g - 1) * (color.g - 1) + (color.b - 1) * (color.b - 1);
    return distance < 1e-10f;
}

void ChargeLimitedItem::ToggleButtonInteractable(bool p_flag) const {
    button.SetInteractable(p_flag);
    displayImage.SetBlocksInput(p_flag);
}

void ChargeLimitedItem::ToggleSprite(bool p_flag) const {
    displayImage.SetColor(p_flag ? Color::White() : dimmed);
}

void ChargeLimitedItem::ToggleImageTexts(bool p_flag) const {
    // A cell may lack some of its places.
    for (const Image& place : Places())
        if (place) place.SetActive(p_flag);
}

void ChargeLimitedItem::ResetSprite() const {
    for (const Image& image : {displayImage, displayImageOther})
        if (image) image.SetActive(true);
    // Before its first frame there is nothing to restore yet.
    if (originalSprite) displayImage.SetSprite(originalSprite);
    displayImage.SetColor(Color::White());
}

void ChargeLimitedItem::SwapImageValues() const {
    const Vector2 size = displayImage.Size();
    // An 80 by 120 picture becomes 120 by 80, and a second call undoes it.
    displayImage.SetSize({size.y, size.x});
}
