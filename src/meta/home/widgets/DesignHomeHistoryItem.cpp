/*
 * Draws a miniature room from a design, either a past one or a full set of one style, and on a tap
 * asks the overlay to show it in the real room.
 */
#include "meta/home/widgets/DesignHomeHistoryItem.h"

#include "meta/home/DesignHomeManager.h"
#include "meta/home/DesignHomeOverlay.h"
#include "meta/home/FurnitureRules.h"

void DesignHomeHistoryItem::Init(const FurnitureDesign& p_setting) {
    m_settingUsed = p_setting;
    Show(p_setting);
}

void DesignHomeHistoryItem::InitCatalogue(int p_type) {
    m_catalogueType = p_type;
    const auto style = static_cast<FurnitureType>(p_type);
    button.Set("caption", DesignHomeManager::Instance()->GetSetName(style));
    Show(FullSet(style));
}

void DesignHomeHistoryItem::Show(const FurnitureDesign& design) {
    for (const auto& [kind, piece] : m_furnitures) {
        // A kind that the design lacks is hidden, and its sprite is left alone.
        SetFurnitureActive(kind, design.contains(kind));
        if (design.contains(kind)) SetFurniture(kind, design.at(kind));
    }
}

void DesignHomeHistoryItem::OnTap() {
    const auto home = GetNode().GetComponentInParent<DesignHomeOverlay>();
    // Tests whether a number is present, not its value, so style 0 counts as a catalogue entry
    // too.
    if (m_catalogueType)
        home->SetSettingByCatalogue(*m_catalogueType);
    else
        home->SetSettingByHistory(*this);
}
