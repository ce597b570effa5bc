#pragma once

#include "engine/Widgets.h"

/// A basket of the snake game, with a number in up to three digits.
class LifeLimitedItem : public Component {
public:
    void DisplayImage(const Sprite& sprite) const { displayImage.SetSprite(sprite); }
    bool IsActive() const { return button.Interactable(); }
    void ToggleButtonInteractable(bool p_flag) const { button.SetInteractable(p_flag); }
    void ToggleSprite(bool p_flag) const;
    /// Shows as many places as the number has, ones first.
    void ToggleImageTexts(bool p_flag, int p_length) const;
    void ResetSprite() const;
    std::vector<Image> Places() const { return {displayHundreds, displayTens, displayOnes}; }

    Button button{this, "button"};
    Animator animator{this, "animator"};

private:
    void OnCreate() override { originalSprite = displayImage.GetSprite(); }

    Image displayImage{this, "displayImage"};
    Sprite originalSprite;
    Image extraDisplayImage{this, "extraDisplayImage"};
    Image displayHundreds{this, "displayHundreds"};
    Image displayTens{this, "displayTens"};
    Image displayOnes{this, "displayOnes"};
};
