#pragma once

/// The value is the collection's index on the wire and in every table.
enum class CollectiblesType { Cards, Chips, Rings, Drinks, Stones, Trophy, Slots, Sculptures, Paintings, Vases };

/// Items in each collection, numbered from 0.
inline constexpr int COLLECTIBLES_COUNT = 5;
