#pragma once

#include "meta/minigames/picks/games/ChargeLimitedController.h"
#include "meta/minigames/picks/screens/PickGameOverlay.h"

/// Chests on a limited number of picks: numbers add up, picks give more picks, arrows raise the multiplier.
class NonReplenishChargeLimitedOverlay
    : public PickGameOverlay<NonReplenishChargeLimitedOverlay, ChargeLimitedController> {
public:
    void Start();
    void Reveal(const Node& p_cell, const std::string& p_prize);
    std::string Progress() const;
};
