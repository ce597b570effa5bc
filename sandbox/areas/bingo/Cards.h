#pragma once

#include "sandbox/players/Prize.h"

namespace sandbox::bingo {

inline constexpr int ballCount = 75;
inline constexpr int cardSide = 5;
inline constexpr int mostCards = 4;

/// By column, then row. Also the form of a card's daubs, with 1 for a daubed cell.
using Card = std::vector<std::vector<int>>;

struct HotSquare {
    struct Piece {
        int type = 0;
        int index = 0;
        JSON_FIELDS(type, index)
    };

    Prize GetPrize() const;

    std::string type;
    int64_t value = 0;
    /// "B1" to "O5".
    std::string location;
    std::optional<Piece> item;
    std::optional<std::string> metal;
    bool claimed = false;
    JSON_FIELDS(type, value, location, item, metal, claimed)
};

Card DealCard(Chance& dice);
/// Their coins and experience grow with the bet on one card.
std::vector<HotSquare> DealHotSquares(Chance& dice, const Player& player, int64_t bet);
/// 0 for the free centre, and for a text that names no cell.
int NumberAt(const Card& card, std::string_view location);
/// Whether a column, a row, a diagonal or the four corners are both daubed and drawn.
bool HasBingo(const Card& card, const Card& daubs, std::span<const int> drawn);

} // namespace sandbox::bingo
