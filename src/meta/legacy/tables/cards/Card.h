#pragma once

#include <algorithm>

enum class Suit { Clubs, Diamonds, Hearts, Spades };
enum class Face { Ace, Two, Three, Four, Five, Six, Seven, Eight, Nine, Ten, Jack, Queen, King };

/// A playing card, with the values that the table games count it by.
struct Card {
    Card(Face p_face, Suit p_suit) : face(p_face), suit(p_suit) {}

    Face face;
    Suit suit;

    /// Ace 1 to King 13.
    int faceValue() const { return static_cast<int>(face) + 1; }
    /// Two 0 to King 11, Ace 12.
    int aceHighValue() const { return face == Face::Ace ? 12 : static_cast<int>(face) - 1; }
    /// 0 for the two of clubs to 51 for the ace of spades.
    int id() const { return aceHighValue() + 13 * static_cast<int>(suit); }
    /// What it counts at blackjack: an ace 1, and every picture 10.
    int bjFaceValue() const { return std::min(static_cast<int>(face) + 1, 10); }

    bool operator==(const Card&) const = default;
};
