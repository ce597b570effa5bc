#pragma once

#include "meta/home/widgets/DesignHomeDecorateItem.h"

/// The player's pieces of the selected kind.
class DesignHomeDecorateFooter : public Component {
public:
    void Open();
    void Close() { SetActive(false); }
    void SetSelectedFurniture(FurnitureClass p_class);
    void AnimateOpen() { m_openAnimator.SetTrigger("Open"); }

    /// The first style's.
    Weak<DesignHomeDecorateItem> m_item = Field("m_item");

private:
    void BuildItems();

    Node m_noSelectedObject{this, "m_noSelectedObject"};
    Animator m_openAnimator{this, "m_openAnimator"};
    /// By style.
    std::vector<Weak<DesignHomeDecorateItem>> m_items;
};
