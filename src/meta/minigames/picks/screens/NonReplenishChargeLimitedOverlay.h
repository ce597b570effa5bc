#pragma once

#include "meta/minigames/picks/games/ChargeLimitedController.h"
#include "meta/minigames/picks/screens/PickGameOverlay.h"

/// Chests on a limited number of picks: numbers add up, picks give more picks, arrows raise the multiplier.
class NonReplenishChargeLimitedOverlay
    : public PickGameOverlay<NonReplenishChargeLimitedOverlay, ChargeLimitedController> {
public:
    void Start();
    std::vector<Node> Cells() const { return board->m_PlayingField; }
    void BeforePick(const std::string&) {}
    void Reveal(const Node& p_cell, const std::string& p_prize);
    std::string Progress() const;
    int Score() const { return board->m_EndMultiplier; }
};
