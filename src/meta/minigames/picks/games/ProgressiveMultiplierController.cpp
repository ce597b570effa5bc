/*
 * Plays a field of rows from first to last, with one pool of prizes for each row. A pick is scored
 * with the current round's factor, then NextRound either swaps the visible row or finishes the
 * game. Scoring has to come before NextRound, which changes the round and may work out the result.
 */
#include "meta/minigames/picks/games/ProgressiveMultiplierController.h"

#include <map>

std::vector<Node> ProgressiveMultiplierController::Row(int p_round) const {
    // An empty list lets the loops over a missing row simply do nothing.
    if (p_round < 0 || p_round >= static_cast<int>(m_PlayingField.size())) return {};
    return m_PlayingField[static_cast<size_t>(p_round)].Get<std::vector<Node>>("cells");
}

int ProgressiveMultiplierController::Factor(const std::string& p_prize, int p_round) {
    static const std::map<std::string, int> factors{{"1", 5},  {"2", 10}, {"3", 15},  {"4", 20}, {"5", 25},
                                                    {"6", 30}, {"7", 60}, {"8", 100}, {"9", 900}};
    // The special prize depends on the row: 80 in the first, 120 in the second, 200 in the third.
    if (p_prize == special) return p_round == 0 ? 80 : p_round == 1 ? 120 : p_round == 2 ? 200 : 0;
    const auto factor = factors.find(p_prize);
    // The losing "0" and an empty prize are not in the table, so both count as 0.
    return factor == factors.end() ? 0 : factor->second;
}

void ProgressiveMultiplierController::init(int p_bet, int p_Multiplier) {
    m_CurrentRound = 0;
    m_InitialMultiplier = p_Multiplier;
    m_InitialBet = p_bet;
    AssignValues();
    SetActive(true);
}

void ProgressiveMultiplierController::AssignValues() {
    // The first pool has no losing entry, so the first row cannot end the game early.
    const std::vector<std::vector<std::string>> pools{{"-1", "1", "1", "2", "3", "4", "5"},
                                                      {"-1", "6", "6", "7", "0", "0", "0"},
                                                      {"-1", "8", "8", "0", "0", "0", "0"},
                                                      {"9", "0", "0", "0", "0", "0", "0"}};
    for (size_t round = 0; round < pools.size(); ++round) {
        // DrawFrom removes what it draws, so it works on a copy of the pool.
        std::vector<std::string> pool = pools[round];
        for (const Node& cell : Row(static_cast<int>(round)))
            PrizesOf(cell)->SetGamePrize(DrawFrom(pool));
    }
}

void ProgressiveMultiplierController::OnObjectSelected(MinigamePrizes& p_Prize) {
    m_EndMultiplier =
        Narrow(m_EndMultiplier + Product({1.0 * m_InitialBet, 1.0 * Factor(p_Prize.prize(), m_CurrentRound)}));
    // Jumps past the end: with four rows the round becomes 5, NextRound makes it 6 and IsOver
    // holds.
    if (p_Prize.prize() == losing) m_CurrentRound = static_cast<int>(m_PlayingField.size()) + 1;
    NextRound();
}

void ProgressiveMultiplierController::NextRound() {
    ++m_CurrentRound;
    if (IsOver()) return ProcessResults();
    ShowRow(m_CurrentRound - 1, false);
    ShowRow(m_CurrentRound, true);
}

void ProgressiveMultiplierController::ShowRow(int p_round, bool p_shown) const {
    for (const Node& cell : Row(p_round))
        cell.SetActive(p_shown);
}

void ProgressiveMultiplierController::ProcessResults() {
    m_ResultValue = static_cast<float>(Product({1.0 * m_InitialMultiplier, 1.0 * m_InitialBet, 1.0 * m_EndMultiplier}));
}

void ProgressiveMultiplierController::Cleanup() {
    m_CurrentRound = 0;
    m_InitialBet = 0;
    m_ResultValue = 0;
    m_EndMultiplier = 0;
    for (size_t round = 0; round < m_PlayingField.size(); ++round)
        ClearPrizes(Row(static_cast<int>(round)));
}
