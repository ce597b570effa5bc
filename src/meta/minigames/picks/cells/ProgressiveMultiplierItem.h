/*
 * Holds one tile's button, animator, picture and digit images. The picture and the digits are
 * switched separately, so a tile can show its sprite without a number, and ResetButton goes back
 * to the sprite kept at creation.
 */
#pragma once

#include "engine/Widgets.h"

/// A tile of the row game, with its prize in up to five digits.
class ProgressiveMultiplierItem : public Component {
public:
    void DisplayImage(const Sprite& sprite) const { displayImage.SetSprite(sprite); }
    void ToggleDisplayText(bool p_flag) const {
        for (const Image& place : Places())
            if (place) place.SetActive(p_flag);
    }
    void ToggleButton(bool p_flag) const {
        displayButton.SetInteractable(p_flag);
        displayImage.SetBlocksInput(p_flag);
    }
    void ToggleDisplayImage(bool p_flag) const;
    void ResetButton() const;
    // Ten thousands first, the order that Digits::Show expects; five places hold at most 99999.
    std::vector<Image> Places() const {
        return {displayTenThousands, displayThousands, displayHundreds, displayTens, displayOnes};
    }

    Button displayButton{this, "displayButton"};
    Animator animator{this, "animator"};

private:
    // Must run before DisplayImage replaces the sprite, or ResetButton would restore the wrong
    // one.
    void OnCreate() override { originalSprite = displayImage.GetSprite(); }

    Image displayImage{this, "displayImage"};
    Image displayTenThousands{this, "displayTenThousands"};
    Image displayThousands{this, "displayThousands"};
    Image displayHundreds{this, "displayHundreds"};
    Image displayTens{this, "displayTens"};
    Image displayOnes{this, "displayOnes"};
    Sprite originalSprite;
};
