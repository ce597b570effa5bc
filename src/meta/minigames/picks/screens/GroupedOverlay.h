/*
 * Declares the plate screen, which keeps the number of opened plates next to the number in use for
 * its progress text.
 */
#pragma once

#include "meta/minigames/picks/cells/GroupedItem.h"
#include "shell/bases/BaseOverlay.h"

/// Plates that each hide an icon; tapping turns one over.
class GroupedOverlay : public BaseOverlay<GroupedOverlay> {
public:
    void Open(std::vector<GroupedModel> p_models);
    void OnClickPlate(GroupedItem& p_plate);

private:
    void OnCreate() override;
    // Goes to full opacity in one step.
    void FadeIn() override { CanvasGroup().SetAlpha(1); }
    static Sprite IconOf(GroupedIconType p_type);

    // The plate at an index shows the model at that index.
    std::vector<Weak<GroupedItem>> m_plates = Field("m_plates");
    Label m_progress{this, "m_progress"};
    Button closeButton{this, "closeButton", [this] { Close(); }};
    int m_opened = 0;
    int m_bound = 0;
};
