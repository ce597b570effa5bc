/*
 * Keeps the pieces of the room in step with the nodes that mark its places. Whole designs go
 * through SetSetting, which empties the room and places one piece after another; the catalogue and
 * history views build on it and hide the nodes afterwards. Selection concerns the nodes and the
 * decorate footer.
 */
#include "meta/home/DesignHomeManager.h"
#include "meta/home/DesignHomeOverlay.h"
#include "meta/home/FurnitureRules.h"
#include "meta/home/widgets/DesignHomeDecorateFooter.h"
#include "meta/home/widgets/DesignHomeHistoryItem.h"
#include "meta/home/widgets/DesignHomeNodeButton.h"
#include "shell/audio/AudioManager.h"

void DesignHomeOverlay::SetToCurrentSetup() {
    SetSetting(DesignHomeManager::Instance()->GetFurnitureCurrent());
}

void DesignHomeOverlay::SetSetting(const FurnitureDesign& p_setting) {
    ResetFurnitures();
    for (const auto& [kind, style] : p_setting) {
        // A pair that is no real piece leaves its place empty. The map gives the class first,
        // whereas IsFurniture takes the style first.
        if (!IsFurniture(style, kind)) continue;
        SetFurnitureActive(kind, true);
        SetFurniture(kind, style);
    }
}

void DesignHomeOverlay::SetSettingByCatalogue(int p_type) {
    const auto style = static_cast<FurnitureType>(p_type);
    catalogueText.SetText(Text::ToUpper(DesignHomeManager::Instance()->GetSetName(style)) + " SET");
    SetSetting(FullSet(style));
    SetAllNodesActive(false);
}

void DesignHomeOverlay::SetSettingByHistory(const DesignHomeHistoryItem& p_item) {
    SetSetting(p_item.GetSetting());
    // Comes last, since SetSetting has just shown a node at each place that the past room left
    // empty.
    SetAllNodesActive(false);
}

void DesignHomeOverlay::ResetFurnitures() {
    for (const auto& [kind, piece] : m_furnitures)
        SetFurnitureActive(kind, false);
}

void DesignHomeOverlay::SetFurniture(FurnitureClass p_class, FurnitureType p_type) {
    m_furnitures.at(p_class)->ChangeType(p_type);
}

void DesignHomeOverlay::SetFurnitureActive(FurnitureClass p_class, bool p_isActive) {
    m_furnitures.at(p_class)->SetActive(p_isActive);
    SetNodeMode(p_class, p_isActive);
    SetNodeActive(p_class, !p_isActive);
}

void DesignHomeOverlay::SetSelectedFurniture(FurnitureClass p_class) {
    // Turns off the mode of all nodes first, so only the chosen one has it on.
    SetAllNodesMode(false);
    SetNodeMode(p_class, true);
    m_selectedClass = p_class;
    m_decorateFooter->SetSelectedFurniture(p_class);
}

void DesignHomeOverlay::RemoveSelectedFurniture() {
    SetFurnitureActive(m_selectedClass, false);
    // Removing the piece has just switched this node's mode off, but the place is still the
    // selected one.
    SetNodeMode(m_selectedClass, true);
}

bool DesignHomeOverlay::IsTablePlaced() const {
    return !m_nodeButtons.at(FurnitureClass::Table)->GetNode().ActiveSelf();
}

void DesignHomeOverlay::SetNodeMode(FurnitureClass p_class, bool p_active) {
    m_nodeButtons.at(p_class)->UpdateMode(p_active);
}

void DesignHomeOverlay::SetNodeActive(FurnitureClass p_class, bool p_active) {
    m_nodeButtons.at(p_class)->SetActive(p_active);
}

void DesignHomeOverlay::SetAllNodesMode(bool p_isActive) {
    for (const auto& [kind, node] : m_nodeButtons)
        node->UpdateMode(p_isActive);
}

void DesignHomeOverlay::SetAllNodesActive(bool p_isActive) {
    AudioManager::PlayDefaultTapSound();
    for (const auto& [kind, node] : m_nodeButtons)
        node->SetActive(p_isActive);
}
