/*
 * Fills one fixed row of items either with the player's past rooms or with the style catalogue.
 */
#include "meta/home/widgets/DesignHomeHistoryFooter.h"

#include "core/Format.h"
#include "meta/home/DesignHomeManager.h"

void DesignHomeHistoryFooter::Open() {
    SetActive(true);
    const auto& history = DesignHomeManager::Instance()->GetFurnitureHistory();
    for (size_t index = 0; index < m_items.size(); ++index) {
        m_items[index]->SetActive(index < history.size());
        if (index >= history.size()) continue;
        // The history is stored oldest first, so it is read from the end: with five rooms, item 0
        // shows entry 4 as "Room 5".
        m_items[index]->Init(history[history.size() - 1 - index]);
        m_items[index]->GetNode().Set("caption", Format("Room {0}", history.size() - index));
    }
}

void DesignHomeHistoryFooter::OpenCatalogue() {
    SetActive(true);
    // An item's position in the row is its style number.
    for (int style = 0; style < std::ssize(m_items); ++style) {
        m_items[style]->SetActive(true);
        m_items[style]->InitCatalogue(style);
    }
}
