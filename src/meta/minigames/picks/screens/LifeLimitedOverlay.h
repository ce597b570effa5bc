#pragma once

#include "meta/minigames/picks/games/LifeLimitedController.h"
#include "meta/minigames/picks/screens/PickGameOverlay.h"

/// Baskets hide numbers and snakes; the second snake ends the game.
class LifeLimitedOverlay : public PickGameOverlay<LifeLimitedOverlay, LifeLimitedController> {
public:
    void Start();
    void Reveal(const Node& p_cell, const std::string& p_prize);
    std::string Progress() const;

private:
    void FadeIn() override { CanvasGroup().SetAlpha(1); }
};
