#pragma once

#include "meta/minigames/picks/games/PickGameController.h"

/// Nine rounds of green and red cells: each round survived raises the prize, and a red cell costs a life.
class ProgressiveFixedController : public PickGameController<ProgressiveFixedController> {
public:
    static constexpr const char* red = "Red";
    static constexpr const char* green = "Green";
    static constexpr int lastRound = 8;

    void init(int p_bet, int p_Multiplier);
    void NextRound();
    void OnObjectSelected(MinigamePrizes& p_Prize);
    void ProcessResult();
    void Cleanup();
    /// The prize of surviving that round, in bets; 0 past the last.
    static int RoundFactor(int p_round);
    /// Lost on a red cell, or past the last round.
    bool IsOver() const { return m_Lost || m_CurrentRound > lastRound; }

    int m_CurrentRound = 0;
    int m_Life = 0;
    int m_InitialBet = 0;
    int m_ResultValue = 0;
    std::vector<Node> m_PlayingField = Field("m_PlayingField");
    int enemyTick = 0;
    int enemyBaseCount = 0;

private:
    bool m_Lost = false;
};
