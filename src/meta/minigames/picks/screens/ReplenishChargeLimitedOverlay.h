#pragma once

#include "meta/minigames/picks/games/ChargeLimitedController.h"
#include "meta/minigames/picks/screens/PickGameOverlay.h"

/// The same game on tiles: a pick tile gives two picks back, so a lucky run goes on.
class ReplenishChargeLimitedOverlay : public PickGameOverlay<ReplenishChargeLimitedOverlay, ChargeLimitedController> {
public:
    void Start();
    std::vector<Node> Cells() const { return board->m_PlayingField; }
    void BeforePick(const std::string&) {}
    void Reveal(const Node& p_cell, const std::string& p_prize);
    std::string Progress() const;
    int Score() const { return board->m_EndMultiplier; }
};
