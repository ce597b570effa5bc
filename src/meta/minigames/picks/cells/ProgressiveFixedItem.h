/*
 * Wraps one door's button, animator and three images. The picture can be hidden separately from
 * the two side images, which switch together with the button.
 */
#pragma once

#include "engine/Widgets.h"

/// A door of the climbing game: green leads on, red costs a life.
class ProgressiveFixedItem : public Component {
public:
    void DisplayImage(const Sprite& sprite) const { m_DisplayImage.SetSprite(sprite); }
    // The side images are optional, but the button follows the flag even when both are absent.
    void ToggleOtherElements(bool p_flag) const {
        for (const Image& image : {m_LeftImage, m_RightImage})
            if (image) image.SetActive(p_flag);
        m_Button.SetInteractable(p_flag);
    }
    void ToggleButton(bool p_flag) const { m_Button.SetInteractable(p_flag); }
    void ToggleDisplayImage(bool p_flag) const { m_DisplayImage.SetActive(p_flag); }

    Button m_Button{this, "m_Button"};
    Animator animator{this, "animator"};

private:
    Image m_LeftImage{this, "m_LeftImage"};
    Image m_RightImage{this, "m_RightImage"};
    Image m_DisplayImage{this, "m_DisplayImage"};
};
