/*
 * Draws the limited-picks game on tiles: Start readies the board and its tiles, and Reveal picks
 * an animation from the prize's text.
 */
#include "meta/minigames/picks/screens/ReplenishChargeLimitedOverlay.h"
#include "core/Text.h"

#include "meta/minigames/picks/cells/Digits.h"
#include "meta/minigames/picks/cells/TypeDItem.h"
#include "meta/minigames/picks/screens/ChargeLimitedProgress.h"

void ReplenishChargeLimitedOverlay::Start() {
    board->init(static_cast<float>(m_bet), m_multiplier);
    board->SetActive(true);
    for (const Node& cell : Cells()) {
        const auto item = cell.GetOrAddComponent<TypeDItem>();
        item->Reset();
        item->ToggleButtonInteractable(true);
    }
}

void ReplenishChargeLimitedOverlay::Reveal(const Node& p_cell, const std::string& p_prize) {
    const auto item = p_cell.GetOrAddComponent<TypeDItem>();
    // A spent tile takes no more taps until the next Start.
    item->ToggleButtonInteractable(false);
    // The text itself tells the kind: "25" is a score, "up" the multiplier, and whatever else is
    // left counts as extra picks.
    if (const auto number = Text::Parse<int>(p_prize))
        item->OnTapScore(*number, Digits::Strip());
    else if (p_prize == "up")
        item->OnTapMultiplier();
    else
        item->OnTapPlusPicks();
}

std::string ReplenishChargeLimitedOverlay::Progress() const {
    return ChargeLimitedProgress(*board);
}
