/*
 * Tints a tile and puts its closed state back.
 */
#include "meta/minigames/picks/cells/ProgressiveMultiplierItem.h"

#include "engine/Diagnostics.h"

void ProgressiveMultiplierItem::ToggleDisplayImage(bool p_flag) const {
    Console::Write(Console::LogType::Error, std::string("Toggle: ") + (p_flag ? "True" : "False"));
    displayImage.SetColor(p_flag ? Color::White() : Color{0.5f, 0.5f, 0.5f, 0.5f});
}

void ProgressiveMultiplierItem::ResetButton() const {
    displayImage.SetSprite(originalSprite);
    // The digits are images of their own, so restoring the tile's sprite would not hide them.
    ToggleDisplayText(false);
    displayButton.SetInteractable(true);
    displayImage.SetBlocksInput(true);
}
