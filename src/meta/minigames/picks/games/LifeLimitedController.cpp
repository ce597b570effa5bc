/*
 * Deals snakes and numbers to the cells, sums the numbers picked and works out the result when the
 * lives run out. The snake count and the number pool are used up while dealing, so init refills
 * both before AssignValues.
 */
#include "meta/minigames/picks/games/LifeLimitedController.h"

#include "core/Text.h"

namespace {

constexpr int mostSnakes = 6;

} // namespace

void LifeLimitedController::init(int p_Bet, int p_Multiplier) {
    m_LifeCount = 2;
    snakeTick = 0;
    m_InitialBet = p_Bet;
    m_InitialMultiplier = p_Multiplier;
    prizes = {"30", "60", "90", "120", "150", "180", "210", "300", "600"};
    AssignValues();
}

void LifeLimitedController::AssignValues() {
    for (const Node& cell : m_PlayingField) {
        // The coin is tossed only below the cap; after the sixth snake the remaining cells all
        // draw numbers.
        if (snakeTick < mostSnakes && CoinFlip()) {
            PrizesOf(cell)->SetGamePrize(snake);
            ++snakeTick;
        } else {
            PrizesOf(cell)->SetGamePrize(DrawFrom(prizes));
        }
    }
}

void LifeLimitedController::OnObjectSelected(MinigamePrizes& p_Prize) {
    if (p_Prize.prize() == snake) {
        if (--m_LifeCount <= 0) ProcessResults();
        return;
    }
    // A cell left empty by a spent pool adds nothing.
    m_EndMultiplier = Narrow(1.0 * m_EndMultiplier + Text::Parse<int>(p_Prize.prize()).value_or(0));
}

void LifeLimitedController::ProcessResults() {
    // Picks of 30 and 90 make 120, so a bet of 2 with multiplier 1 gives 240.
    m_ResultValue = Narrow(Product({1.0 * m_InitialBet, 1.0 * m_InitialMultiplier, 1.0 * m_EndMultiplier}));
}

void LifeLimitedController::Cleanup() {
    m_InitialBet = 0;
    m_InitialMultiplier = 0;
    m_EndMultiplier = 0;
    m_ResultValue = 0;
    ClearPrizes(m_PlayingField);
}
