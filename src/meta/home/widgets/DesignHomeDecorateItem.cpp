/*
 * Shows one owned piece and places it in the room when tapped. `SetFurniture` stores the style and
 * kind that later taps pass to the `DesignHomeOverlay` above this item in the node tree.
 */
#include "meta/home/widgets/DesignHomeDecorateItem.h"

#include "core/Format.h"
#include "meta/home/DesignHomeManager.h"
#include "meta/home/DesignHomeOverlay.h"
#include "shell/audio/AudioManager.h"
#include "shell/popups/PromptOverlay.h"

void DesignHomeDecorateItem::SetFurniture(FurnitureType p_type, FurnitureClass p_class, int p_count) {
    m_furnitureType = p_type;
    m_furnitureClass = p_class;
    // At a count of 0 the item is hidden and the old picture and texts stay, since nobody sees
    // them.
    SetActive(p_count > 0);
    if (p_count < 1) return;
    const auto manager = DesignHomeManager::Instance();
    Image(m_furnitureImage).SetSprite(manager->GetFurnitureIcon(p_type, p_class));
    m_furnitureImage.Set("caption", manager->GetFurnitureFullName(p_type, p_class));
    m_amountText.SetText(ToText(p_count) + "x");
}

void DesignHomeDecorateItem::OnTapDecorateItem() {
    const auto home = GetNode().GetComponentInParent<DesignHomeOverlay>();
    // Checked before the sound and any change, so a refused vase leaves the room as it was.
    if (m_furnitureClass == FurnitureClass::Vase && !home->IsTablePlaced())
        return PromptOverlay::Instance()->Open("TABLE FURNITURE REQUIRED", "Can't Place Vase.");
    AudioManager::Instance()->PlaySound("minigameTap");
    home->SetFurniture(m_furnitureClass, m_furnitureType);
    home->SetFurnitureActive(m_furnitureClass, true);
}

void DesignHomeDecorateItem::OnTapInfo() {
    GetNode().GetComponentInParent<DesignHomeOverlay>()->OpenInfo(*this);
}
