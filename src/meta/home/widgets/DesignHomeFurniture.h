#pragma once

#include "core/Enum.h"
#include "engine/Component.h"
#include "engine/Widgets.h"
#include "meta/home/Furniture.h"

class DesignHomeFurniture;
using RoomPieces = std::map<FurnitureClass, Weak<DesignHomeFurniture>>;

/// The place of one kind of furniture in a room, and the piece that stands there while it is shown.
class DesignHomeFurniture : public Component {
public:
    static RoomPieces ByClass(const std::vector<Weak<DesignHomeFurniture>>& pieces);

    void ChangeType(FurnitureType p_type);
    /// Selects its kind; once that is selected, takes the piece out of the room.
    void OnTapFurniture();
    FurnitureType GetFurnitureType() const { return m_currentType; }
    FurnitureClass GetFurnitureClass() const { return m_furnitureClass; }

private:
    Image m_image{this, "m_image"};
    Button button{this, "button", &DesignHomeFurniture::OnTapFurniture};
    FurnitureClass m_furnitureClass = RequireEnum<FurnitureClass>(GetNode().Get<std::string>("kind"));
    FurnitureType m_currentType = FurnitureType::Designer;
};
