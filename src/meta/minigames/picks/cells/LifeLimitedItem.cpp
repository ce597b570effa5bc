/*
 * Dims a basket, sizes its row of digits and returns it to the closed state.
 */
#include "meta/minigames/picks/cells/LifeLimitedItem.h"

void LifeLimitedItem::ToggleSprite(bool p_flag) const {
    displayImage.SetColor(p_flag ? Color::White() : Color{0.5f, 0.5f, 0.5f, 1});
}

void LifeLimitedItem::ToggleImageTexts(bool p_flag, int p_length) const {
    for (const Image& image : {extraDisplayImage, displayHundreds, displayTens, displayOnes})
        if (image) image.SetActive(p_flag);
    // Any other length leaves all the images as p_flag set them, which is how ResetSprite hides
    // everything. Length 2 shows tens and ones.
    if (p_length < 1 || p_length > 3) return;
    displayOnes.SetActive(true);
    displayTens.SetActive(p_length >= 2);
    displayHundreds.SetActive(p_length == 3);
}

void LifeLimitedItem::ResetSprite() const {
    displayImage.SetSprite(originalSprite);
    displayImage.SetColor(Color::White());
    button.SetInteractable(true);
    displayImage.SetBlocksInput(true);
    ToggleImageTexts(false, 0);
}
