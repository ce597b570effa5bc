/*
 * Groups the button, animator and images of one chest so that a screen can close it, open it and
 * write a number on it. The main image shows the chest, the second an icon for a prize that is not
 * a number, and the four digit images are handed out together through Places.
 */
#pragma once

#include "engine/Widgets.h"

/// A chest of the charge-limited game, with a number in digits.
class ChargeLimitedItem : public Component {
public:
    Sprite DisplayImage() const { return displayImage.GetSprite(); }
    void DisplayImage(const Sprite& sprite) const { displayImage.SetSprite(sprite); }
    Sprite DisplayImageOther() const { return displayImageOther.GetSprite(); }
    void DisplayImageOther(const Sprite& sprite) const { displayImageOther.SetSprite(sprite); }
    const Image& image() const { return displayImage; }
    // Gives out the image itself, because DisplayImageOther only changes its sprite and a screen
    // must also switch it on and off.
    const Image& imageOther() const { return displayImageOther; }
    /// Not yet picked: shown in full colour.
    bool IsActive() const;

    void ToggleButtonInteractable(bool p_flag) const;
    void ToggleSprite(bool p_flag) const;
    void ToggleImageTexts(bool p_flag) const;
    void ResetSprite() const;
    void SwapImageValues() const;
    /// The places, thousands first.
    std::vector<Image> Places() const {
        // Four places, so Digits::Show stops at 9999 here.
        return {displayTextThousands, displayTextHundreds, displayTextTens, displayTextOnes};
    }

    Button button{this, "button"};
    Animator chestAnimator{this, "chestAnimator"};

protected:
    // Whatever sprite the image holds at this moment becomes the original one.
    void OnStart() override { originalSprite = displayImage.GetSprite(); }

    Image displayImage{this, "displayImage"};
    Image displayImageOther{this, "displayImageOther"};
    Sprite originalSprite;
    Image displayTextThousands{this, "displayTextThousands"};
    Image displayTextHundreds{this, "displayTextHundreds"};
    Image displayTextTens{this, "displayTextTens"};
    Image displayTextOnes{this, "displayTextOnes"};
};
