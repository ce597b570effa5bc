#pragma once

/// The value is the collection's index on the wire and in every table.
enum class CollectiblesType { Cards, Chips, Rings, Drinks, Stones, Trophy, Slots, Sculptures, Paintings, Vases };
