#pragma once

#include "meta/minigames/picks/games/PickGameController.h"

/// Rows played one after the other: each pick adds a prize, and a losing cell ends the game.
class ProgressiveMultiplierController : public PickGameController<ProgressiveMultiplierController> {
public:
    static constexpr const char* special = "-1";
    static constexpr const char* losing = "0";

    void init(int p_bet, int p_Multiplier);
    void AssignValues();
    void OnObjectSelected(MinigamePrizes& p_Prize);
    void NextRound();
    void ProcessResults();
    void Cleanup();
    bool IsOver() const { return m_CurrentRound >= static_cast<int>(m_PlayingField.size()); }
    /// The cells of a row; none for a row that the field lacks.
    std::vector<Node> Row(int p_round) const;
    /// In bets.
    static int Factor(const std::string& p_prize, int p_round);

    int m_InitialMultiplier = 0;
    int m_InitialBet = 0;
    float m_ResultValue = 0;
    int m_EndMultiplier = 0;
    /// Each row holds its cells under "cells".
    std::vector<Node> m_PlayingField = Field("m_PlayingField");
    Sprite m_StaticPrize = Field("m_StaticPrize");
    Sprite m_SpecialPrize = Field("m_SpecialPrize");
    Sprite m_LosingPrize = Field("m_LosingPrize");
    int m_CurrentRound = 0;

private:
    void OnCreate() override { SetActive(false); }
    void ShowRow(int p_round, bool p_shown) const;
};
