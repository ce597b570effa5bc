/*
 * Runs a game of limited picks: init fills the pool and deals it to the cells, each selection
 * applies its prize and uses up a charge, and the last charge triggers the result. Cleanup zeroes
 * the summed multiplier, which init leaves alone.
 */
#include "meta/minigames/picks/games/ChargeLimitedController.h"

#include "core/Text.h"

void ChargeLimitedController::init(float p_Bet, int p_Multiplier) {
    m_BettingValue = p_Bet;
    m_Charges = 4;
    m_InitialMultilplier = p_Multiplier;
    m_Prizes = {"pick", "up", "25", "50", "75", "100", "125", "150", "175", "200"};
    AssignValues();
}

void ChargeLimitedController::AssignValues() {
    for (const Node& cell : m_PlayingField) {
        // Cells beyond the ten prizes get "pick".
        PrizesOf(cell)->SetGamePrize(m_Prizes.empty() ? "pick" : DrawFrom(m_Prizes));
        cell.SetActive(true);
    }
}

void ChargeLimitedController::OnObjectSelected(MinigamePrizes& p_Prize) {
    if (const auto number = Text::Parse<int>(p_Prize.prize()))
        m_EndMultiplier = Narrow(1.0 * m_EndMultiplier + *number);
    else if (p_Prize.prize() == "pick")
        m_Charges += 2;
    else if (p_Prize.prize() == "up")
        ++m_InitialMultilplier;
    // The pick itself is paid after its prize, so "pick" at 4 charges goes to 6 and ends at 5.
    if (--m_Charges <= 0) ProcessResults();
}

void ChargeLimitedController::ProcessResults() {
    m_ResultValue = static_cast<float>(Product({m_BettingValue, 1.0 * m_InitialMultilplier, 1.0 * m_EndMultiplier}));
}

void ChargeLimitedController::Cleanup() {
    m_EndMultiplier = 0;
    m_BettingValue = 0;
    m_ResultValue = 0;
    m_Charges = 0;
    ClearPrizes(m_PlayingField);
}
