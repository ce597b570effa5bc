/*
 * Binds a list of models to the plates by position and turns plates over when tapped. Plates that
 * start open go through the same OnClickPlate as a tap, so they are counted and drawn alike.
 */
#include "meta/minigames/picks/screens/GroupedOverlay.h"

#include "core/Format.h"

void GroupedOverlay::OnCreate() {
    for (const Weak<GroupedItem>& plate : m_plates)
        plate->m_Button.OnClick(Guard([this, plate] { OnClickPlate(*plate); }));
}

Sprite GroupedOverlay::IconOf(GroupedIconType p_type) {
    switch (p_type) {
    case GroupedIconType::FIRST_ICON: return Sprite::Named("picks/cherry");
    case GroupedIconType::SECOND_ICON: return Sprite::Named("picks/lemon");
    case GroupedIconType::THIRD_ICON: return Sprite::Named("picks/bell");
    case GroupedIconType::FOURTH_ICON: return Sprite::Named("picks/gem");
    default: return Sprite::Named("picks/crown");
    }
}

void GroupedOverlay::Open(std::vector<GroupedModel> p_models) {
    BaseOverlay::Open();
    // Must be zeroed before the loop, where plates that start open already add to it.
    m_opened = 0;
    // With 5 models and 9 plates this is 5, and the other four plates are hidden.
    m_bound = static_cast<int>(std::min(p_models.size(), m_plates.size()));
    for (size_t index = 0; index < m_plates.size(); ++index) {
        GroupedItem& plate = *m_plates[index];
        plate.GetNode().SetActive(index < p_models.size());
        if (index >= p_models.size()) continue;
        // Has to precede OnClickPlate, whose icon and locked button it would undo.
        plate.ResetSprite();
        plate.BindData(p_models[index]);
        if (p_models[index].isOpen) OnClickPlate(plate);
    }
    m_progress.SetText(Format("{0}/{1} OPEN", m_opened, m_bound));
}

void GroupedOverlay::OnClickPlate(GroupedItem& p_plate) {
    p_plate.DisplayImage(IconOf(p_plate.GetIconType()));
    // Locks the plate so that another tap cannot count it twice.
    p_plate.ToggleButton(false);
    p_plate.plateAnimator.Play("Open");
    if (p_plate.GetIconType() == GroupedIconType::SPECIAL_ICON) p_plate.extraImage.SetActive(true);
    m_progress.SetText(Format("{0}/{1} OPEN", ++m_opened, m_bound));
}
