#pragma once

#include "meta/minigames/picks/games/PickGameController.h"

/// A number of picks: numbers add to the multiplier, "pick" gives two more picks and "up" raises the base.
class ChargeLimitedController : public PickGameController<ChargeLimitedController> {
public:
    void init(float p_Bet, int p_Multiplier);
    void AssignValues();
    void OnObjectSelected(MinigamePrizes& p_Prize);
    void ProcessResults();
    void Cleanup();
    bool IsOver() const { return m_Charges <= 0; }

    int m_Charges = 0;
    int m_InitialMultilplier = 0;
    int m_EndMultiplier = 0;
    float m_BettingValue = 0;
    float m_ResultValue = 0;
    std::vector<Node> m_PlayingField = Field("m_PlayingField");
    std::vector<std::string> m_Prizes;

private:
    void OnCreate() override { SetActive(false); }
};
