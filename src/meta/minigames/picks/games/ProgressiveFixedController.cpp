/*
 * Deals red or green to the same cells again for each round and moves on after each pick that does
 * not end the game. Red cells are rationed by a running count and a cap that grows every second
 * round.
 */
#include "meta/minigames/picks/games/ProgressiveFixedController.h"

#include <array>

int ProgressiveFixedController::RoundFactor(int p_round) {
    // One factor for each round from 0 to lastRound; the two must change together.
    constexpr std::array factors{2, 4, 5, 10, 15, 20, 50, 75, 100};
    return p_round >= 0 && p_round <= lastRound ? factors[static_cast<size_t>(p_round)] : 0;
}

void ProgressiveFixedController::init(int p_bet, int p_Multiplier) {
    constexpr int mostLives = 5;
    enemyBaseCount = 2;
    // Counted afresh for each game, or a second game would get no red cells at all.
    enemyTick = 0;
    m_CurrentRound = 0;
    m_Lost = false;
    // A multiplier of 4 gives 3 lives, while 5 or more gives 5.
    m_Life = p_Multiplier < mostLives ? p_Multiplier - 1 : mostLives;
    m_InitialBet = p_bet;
    NextRound();
}

void ProgressiveFixedController::NextRound() {
    if (m_CurrentRound > lastRound) return;
    if (m_CurrentRound % 2 == 0) ++enemyBaseCount;
    for (const Node& cell : m_PlayingField) {
        // The count runs on through the rounds, so the cap covers all reds dealt so far: 3 in
        // rounds 0 and 1, then 4 from round 2.
        const bool isRed = enemyTick < enemyBaseCount && CoinFlip();
        if (isRed) ++enemyTick;
        PrizesOf(cell)->SetGamePrize(isRed ? red : green);
    }
}

void ProgressiveFixedController::OnObjectSelected(MinigamePrizes& p_Prize) {
    if (p_Prize.prize() == red && --m_Life <= 0) {
        m_Lost = true;
        return ProcessResult();
    }
    ++m_CurrentRound;
    NextRound();
}

void ProgressiveFixedController::ProcessResult() {
    if (m_CurrentRound >= 0 && m_CurrentRound <= lastRound)
        m_ResultValue = Narrow(Product({1.0 * m_InitialBet, 1.0 * RoundFactor(m_CurrentRound)}));
}

void ProgressiveFixedController::Cleanup() {
    m_CurrentRound = 0;
    m_Life = 0;
    m_InitialBet = 0;
    m_ResultValue = 0;
    m_Lost = false;
    ClearPrizes(m_PlayingField);
}
