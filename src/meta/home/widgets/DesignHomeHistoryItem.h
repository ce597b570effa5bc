#pragma once

#include "meta/home/widgets/DesignHomeFurniture.h"

/// A miniature of a past room or of a style set. A tap shows it in the room itself.
class DesignHomeHistoryItem : public Component {
public:
    void Init(const FurnitureDesign& p_setting);
    void InitCatalogue(int p_type);
    void SetFurnitureActive(FurnitureClass p_class, bool p_isActive) {
        m_furnitures.at(p_class)->SetActive(p_isActive);
    }
    void SetFurniture(FurnitureClass p_class, FurnitureType p_type) { m_furnitures.at(p_class)->ChangeType(p_type); }
    const FurnitureDesign& GetSetting() const { return m_settingUsed; }

private:
    void Show(const FurnitureDesign& design);
    void OnTap();

    RoomPieces m_furnitures = DesignHomeFurniture::ByClass(Field("m_furnitures"));
    Button button{this, "button", &DesignHomeHistoryItem::OnTap};
    FurnitureDesign m_settingUsed;
    std::optional<int> m_catalogueType;
};
