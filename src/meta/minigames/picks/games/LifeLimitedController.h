/*
 * Declares the snake game's state and steps: init deals, OnObjectSelected scores a pick, and
 * IsOver follows the lives.
 */
#pragma once

#include "meta/minigames/picks/games/PickGameController.h"

/// Numbers add to the multiplier until the second snake.
class LifeLimitedController : public PickGameController<LifeLimitedController> {
public:
    // Compared as text with a cell's prize, and by the overlay to choose the picture.
    static constexpr const char* snake = "Snek";

    void init(int p_Bet, int p_Multiplier);
    void AssignValues();
    void OnObjectSelected(MinigamePrizes& p_Prize);
    void ProcessResults();
    void Cleanup();
    bool IsOver() const { return m_LifeCount <= 0; }

    int m_InitialBet = 0;
    int m_InitialMultiplier = 0;
    int m_EndMultiplier = 0;
    int m_ResultValue = 0;
    std::vector<Node> m_PlayingField = Field("m_PlayingField");
    // Zero until init sets it, so IsOver holds before the first game.
    int m_LifeCount = 0;
    int snakeTick = 0;
    std::vector<std::string> prizes;
};
