#pragma once

#include <map>

/// The style of a piece: five permanent ones, then the holiday sets. Names and values both travel on the wire.
enum class FurnitureType {
    Modern,
    English,
    Italian,
    Moroccan,
    Designer,
    NewYear,
    Valentines,
    Chinese,
    Spring,
    Patricks,
    Cinco,
    Easter,
    AprilFools,
    Mothers,
    Fathers,
    Summer,
    Independence,
    Labour,
    Autumn,
    Oktoberfest,
    Halloween,
    Veterans,
    Thanksgiving,
    Winter,
    Christmas,
};

/// The kind of a piece. The room has one place for each.
enum class FurnitureClass {
    Painting,
    Chandelier,
    Fireplace,
    Wallpaper,
    Clock,
    Chair,
    Sofa,
    Curtain,
    Lamp,
    Carpet,
    Tiles,
    Table,
    Vase,
};

/// A missing style or kind is a count of 0.
using FurnitureInventory = std::map<FurnitureType, std::map<FurnitureClass, int>>;

/// The style that stands in each furnished place of the room.
using FurnitureDesign = std::map<FurnitureClass, FurnitureType>;
