/*
 * Gives each furniture style its own item, then passes all of them the player's count of the
 * selected kind, so that those without a piece hide themselves.
 */
#include "meta/home/widgets/DesignHomeDecorateFooter.h"

#include "engine/Template.h"
#include "meta/home/DesignHomeManager.h"
#include "meta/home/FurnitureRules.h"

void DesignHomeDecorateFooter::Open() {
    SetActive(true);
    m_noSelectedObject.SetActive(true);
    BuildItems();
}

// Later calls add nothing, because the list grows only up to `furnitureTypeCount`. The template
// serves as item 0, so 24 copies complete the 25 styles.
void DesignHomeDecorateFooter::BuildItems() {
    if (m_items.empty()) m_items.push_back(m_item);
    while (std::ssize(m_items) < furnitureTypeCount)
        m_items.push_back(Instantiate<DesignHomeDecorateItem>(m_item->GetNode().Parent(), false));
}

void DesignHomeDecorateFooter::SetSelectedFurniture(FurnitureClass p_class) {
    // A piece can be tapped in the lounge, before this footer has ever opened.
    BuildItems();
    m_noSelectedObject.SetActive(false);
    AnimateOpen();
    for (const FurnitureType style : EnumValues<FurnitureType>())
        m_items[static_cast<size_t>(style)]->SetFurniture(
            style, p_class, DesignHomeManager::Instance()->GetFurnitureCount(style, p_class));
}
