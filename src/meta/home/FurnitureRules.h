#pragma once

#include "core/Model.h"
#include "meta/home/Furniture.h"

inline constexpr int furnitureTypeCount = static_cast<int>(FurnitureType::Christmas) + 1;
inline constexpr int furnitureClassCount = static_cast<int>(FurnitureClass::Vase) + 1;
inline constexpr int permanentStyleCount = static_cast<int>(FurnitureType::NewYear);
inline constexpr int fewestPiecesInADesign = 3;

/// Numbers from the backend can name a piece that does not exist.
inline bool IsFurniture(FurnitureType style, FurnitureClass kind) {
    return style >= FurnitureType::Modern && style <= FurnitureType::Christmas && kind >= FurnitureClass::Painting &&
           kind <= FurnitureClass::Vase;
}

inline bool IsHoliday(FurnitureType style) {
    return style >= FurnitureType::NewYear;
}

inline FurnitureDesign FullSet(FurnitureType style) {
    FurnitureDesign design;
    for (const FurnitureClass kind : EnumValues<FurnitureClass>())
        design[kind] = style;
    return design;
}

/// The style with the most pieces, and their number. A tie goes to the lower style.
inline std::pair<FurnitureType, int> LeadingStyle(const FurnitureDesign& design) {
    std::map<FurnitureType, int> counts{{FurnitureType::Modern, 0}};
    for (const auto& [kind, style] : design)
        ++counts[style];
    return *std::ranges::max_element(counts, {}, [](const auto& entry) { return entry.second; });
}

/// On the wire, styles go by name.
inline Json DesignToJson(const FurnitureDesign& design) {
    Json json = Json::object();
    for (const auto& [kind, style] : design)
        json[EnumName(kind)] = EnumName(style);
    return json;
}
