/*
 * Draws the piece in one place of the room and passes taps on to the overlay, which holds the
 * selection and the mode.
 */
#include "meta/home/widgets/DesignHomeFurniture.h"

#include "meta/home/DesignHomeManager.h"
#include "meta/home/DesignHomeOverlay.h"

// If two pieces share a kind, the later one in the list wins.
RoomPieces DesignHomeFurniture::ByClass(const std::vector<Weak<DesignHomeFurniture>>& pieces) {
    RoomPieces room;
    for (const auto& piece : pieces)
        room[piece->m_furnitureClass] = piece;
    return room;
}

void DesignHomeFurniture::ChangeType(FurnitureType p_type) {
    m_currentType = p_type;
    m_image.SetSprite(DesignHomeManager::Instance()->GetFurnitureSprite(p_type, m_furnitureClass));
}

void DesignHomeFurniture::OnTapFurniture() {
    const auto home = GetNode().GetComponentInParent<DesignHomeOverlay>();
    // Removal needs all three: the kind already selected, the piece shown and the decorate mode.
    // Otherwise the tap only selects.
    if (home->GetSelectedFurniture() == m_furnitureClass && IsActive() && home->GetMode() == DesignHomeMode::Decorate)
        home->RemoveSelectedFurniture();
    else
        home->SetSelectedFurniture(m_furnitureClass);
}
