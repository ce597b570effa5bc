/*
 * Holds one plate's button, image and hidden icon type. BindData stores the type without showing
 * it; the overlay later reads it through GetIconType and sets the matching sprite.
 */
#pragma once

#include "engine/Widgets.h"
#include "meta/minigames/picks/records/GroupedModel.h"

/// A plate of the grouped game, hiding one icon.
class GroupedItem : public Component {
public:
    Sprite DisplayImage() const { return m_image.GetSprite(); }
    void DisplayImage(const Sprite& sprite) const { m_image.SetSprite(sprite); }
    void BindData(const GroupedModel& p_model) {
        m_iconType = p_model.model;
        m_Button.SetInteractable(true);
    }
    GroupedIconType GetIconType() const { return m_iconType; }
    // Button and image change together, so that a plate which cannot be pressed doesn't block
    // input either.
    void ToggleButton(bool p_flag) const {
        m_Button.SetInteractable(p_flag);
        m_image.SetBlocksInput(p_flag);
    }
    void ResetSprite() const;

    Button m_Button{this, "m_Button"};
    Image extraImage{this, "extraImage"};
    Animator plateAnimator{this, "plateAnimator"};

private:
    GroupedIconType m_iconType = GroupedIconType::FIRST_ICON;
    Image m_image{this, "m_image"};
    Sprite originalSprite = Field("originalSprite");
    Image displayRenderer{this, "displayRenderer"};
};
