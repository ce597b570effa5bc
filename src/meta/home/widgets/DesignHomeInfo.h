/*
 * Shows the name, description and icon of a piece, all looked up in `DesignHomeManager` from its
 * style and kind. Nothing is kept between openings.
 */
#pragma once

#include "engine/Component.h"
#include "engine/Widgets.h"
#include "meta/home/DesignHomeManager.h"

/// Describes one piece of furniture.
class DesignHomeInfo : public Component {
public:
    void Open(FurnitureType p_type, FurnitureClass p_class) {
        const auto manager = DesignHomeManager::Instance();
        m_description.SetText(manager->GetFurnitureDescription(p_type, p_class));
        m_name.SetText(manager->GetFurnitureFullName(p_type, p_class));
        m_furnitureImage.SetSprite(manager->GetFurnitureIcon(p_type, p_class));
        // Comes last, so the panel appears with the new texts and not those of the previous piece.
        SetActive(true);
    }
    void Close() { SetActive(false); }

private:
    Label m_description{this, "m_description"};
    Label m_name{this, "m_name"};
    Image m_furnitureImage{this, "m_furnitureImage"};
    Button closeButton{this, "closeButton", &DesignHomeInfo::Close};
};
