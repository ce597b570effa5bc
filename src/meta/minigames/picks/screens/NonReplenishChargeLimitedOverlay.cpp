/*
 * Shows the charge-limited game on its chests. Start deals the prizes and closes each chest, and
 * Reveal opens one with either digits or an icon, depending on whether its prize parses as a
 * number.
 */
#include "meta/minigames/picks/screens/NonReplenishChargeLimitedOverlay.h"
#include "core/Text.h"

#include "meta/minigames/picks/cells/ChargeLimitedItem.h"
#include "meta/minigames/picks/cells/Digits.h"
#include "meta/minigames/picks/screens/ChargeLimitedProgress.h"

void NonReplenishChargeLimitedOverlay::Start() {
    board->init(static_cast<float>(m_bet), m_multiplier);
    board->SetActive(true);
    for (const Node& cell : Cells()) {
        const auto item = cell.GetOrAddComponent<ChargeLimitedItem>();
        item->ResetSprite();
        // An icon from the previous game would otherwise still show on the closed chest.
        item->imageOther().SetActive(false);
        item->ToggleImageTexts(false);
        item->ToggleButtonInteractable(true);
    }
}

void NonReplenishChargeLimitedOverlay::Reveal(const Node& p_cell, const std::string& p_prize) {
    const auto item = p_cell.GetOrAddComponent<ChargeLimitedItem>();
    item->ToggleButtonInteractable(false);
    item->chestAnimator.Play("Open");
    item->ToggleSprite(false);
    if (const auto number = Text::Parse<int>(p_prize)) {
        // Has to come first, as Digits::Show hides unused places but never switches one on.
        item->ToggleImageTexts(true);
        return Digits::Show(item->Places(), *number);
    }
    // Anything that is neither a number nor "up" gets the picks icon.
    item->DisplayImageOther(Sprite::Named(p_prize == "up" ? "picks/up" : "picks/picks"));
    item->imageOther().SetActive(true);
}

std::string NonReplenishChargeLimitedOverlay::Progress() const {
    return ChargeLimitedProgress(*board);
}
