/*
 * Fills a deck in a fixed order and shuffles it in place by swapping.
 */
#include "meta/legacy/tables/cards/Deck.h"

#include "engine/world/Random.h"

Deck::Deck(int count) {
    for (int deck = 0; deck < count; ++deck)
        for (int suit = 0; suit < 4; ++suit)
            for (int face = 0; face < 13; ++face)
                cards.emplace_back(static_cast<Face>(face), static_cast<Suit>(suit));
}

void Deck::Shuffle() {
    // Counting down, the card at 51 swaps with one from 0 to 50, since the range leaves out its
    // upper end.
    for (int card = static_cast<int>(cards.size()) - 1; card >= 1; --card)
        std::swap(cards[static_cast<size_t>(card)], cards[static_cast<size_t>(Random::Range(0, card))]);
}
