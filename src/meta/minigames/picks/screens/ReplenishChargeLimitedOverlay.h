#pragma once

#include "meta/minigames/picks/games/ChargeLimitedController.h"
#include "meta/minigames/picks/screens/PickGameOverlay.h"

/// The same game on tiles: a pick tile gives two picks back, so a lucky run goes on.
class ReplenishChargeLimitedOverlay : public PickGameOverlay<ReplenishChargeLimitedOverlay, ChargeLimitedController> {
public:
    void Start();
    void Reveal(const Node& p_cell, const std::string& p_prize);
    std::string Progress() const;
};
