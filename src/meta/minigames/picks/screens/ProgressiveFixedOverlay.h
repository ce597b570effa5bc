#pragma once

#include "meta/minigames/picks/games/ProgressiveFixedController.h"
#include "meta/minigames/picks/screens/PickGameOverlay.h"

/// A row of doors for each of nine rounds: a green one climbs on, a red one costs a life.
class ProgressiveFixedOverlay : public PickGameOverlay<ProgressiveFixedOverlay, ProgressiveFixedController> {
public:
    void Start();
    void BeforePick(const std::string& p_prize);
    void Reveal(const Node& p_cell, const std::string& p_prize);
    std::string Progress() const;
    /// What the round in play is worth.
    int Score() const;

private:
    void FadeIn() override { CanvasGroup().SetAlpha(1); }
    void CloseDoors() const;
};
