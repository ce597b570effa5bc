#pragma once

#include "meta/minigames/picks/games/ProgressiveMultiplierController.h"
#include "meta/minigames/picks/screens/PickGameOverlay.h"

/// Four rows of tiles, climbed one pick at a time, until a bomb.
class ProgressiveMultiplierOverlay
    : public PickGameOverlay<ProgressiveMultiplierOverlay, ProgressiveMultiplierController> {
public:
    void Start();
    std::vector<Node> Cells() const;
    void Reveal(const Node& p_cell, const std::string& p_prize);
    std::string Progress() const;

private:
    void FadeIn() override { CanvasGroup().SetAlpha(1); }
    int m_round = 0;
};
