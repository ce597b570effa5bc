#pragma once

#include "meta/minigames/picks/games/LifeLimitedController.h"
#include "meta/minigames/picks/screens/PickGameOverlay.h"

/// Baskets hide numbers and snakes; the second snake ends the game.
class LifeLimitedOverlay : public PickGameOverlay<LifeLimitedOverlay, LifeLimitedController> {
public:
    void Start();
    std::vector<Node> Cells() const { return board->m_PlayingField; }
    void BeforePick(const std::string&) {}
    void Reveal(const Node& p_cell, const std::string& p_prize);
    std::string Progress() const;
    int Score() const { return board->m_EndMultiplier; }

private:
    void FadeIn() override { CanvasGroup().SetAlpha(1); }
};
