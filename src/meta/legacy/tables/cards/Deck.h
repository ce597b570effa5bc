#pragma once

#include "meta/legacy/tables/cards/Card.h"

#include <vector>

/// Cards suit by suit, clubs to spades, and ace to king within a suit.
class Deck {
public:
    Deck() : Deck(1) {}
    /// That many decks in one.
    explicit Deck(int count);

    /// A random single cycle, so that no card stays where it was.
    void Shuffle();

    std::vector<Card> cards;
};
