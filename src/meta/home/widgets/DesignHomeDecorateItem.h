#pragma once

#include "engine/Component.h"
#include "engine/Widgets.h"
#include "meta/home/Furniture.h"

/// A piece that the player owns, ready to be placed.
class DesignHomeDecorateItem : public Component {
public:
    /// Hidden when the player has none.
    void SetFurniture(FurnitureType p_type, FurnitureClass p_class, int p_count);
    void OnTapDecorateItem();
    FurnitureType GetFurnitureType() const { return m_furnitureType; }
    FurnitureClass GetFurnitureClass() const { return m_furnitureClass; }

    /// The tutorial highlights it.
    Button m_furnitureImage{this, "m_furnitureImage", &DesignHomeDecorateItem::OnTapDecorateItem};

private:
    void OnTapInfo();

    Label m_amountText{this, "m_amountText"};
    Button infoButton{this, "infoButton", &DesignHomeDecorateItem::OnTapInfo};
    FurnitureType m_furnitureType = FurnitureType::Modern;
    FurnitureClass m_furnitureClass = FurnitureClass::Painting;
};
