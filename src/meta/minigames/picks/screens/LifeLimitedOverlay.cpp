/*
 * Shows the snake game on its baskets: Start closes them all and deals new prizes, Reveal opens
 * one with its prize.
 */
#include "meta/minigames/picks/screens/LifeLimitedOverlay.h"
#include "core/Text.h"

#include "meta/minigames/picks/cells/Digits.h"
#include "meta/minigames/picks/cells/LifeLimitedItem.h"

void LifeLimitedOverlay::Start() {
    for (const Node& cell : Cells())
        cell.GetOrAddComponent<LifeLimitedItem>()->ResetSprite();
    board->init(m_bet, m_multiplier);
}

void LifeLimitedOverlay::Reveal(const Node& p_cell, const std::string& p_prize) {
    const auto item = p_cell.GetOrAddComponent<LifeLimitedItem>();
    item->ToggleButtonInteractable(false);
    item->animator.Play("Open");
    // A snake has no number, so it leaves before the digits are touched.
    if (p_prize == LifeLimitedController::snake) return item->DisplayImage(Sprite::Named("picks/snake"));
    item->DisplayImage(Sprite::Named("picks/treasure"));
    item->ToggleSprite(false);
    const int number = Text::Parse<int>(p_prize).value_or(0);
    // For "90" the length is 2, which switches on tens and ones before Digits::Show fills them.
    item->ToggleImageTexts(true, static_cast<int>(std::to_string(number).size()));
    Digits::Show(item->Places(), number);
}

std::string LifeLimitedOverlay::Progress() const {
    return Format("LIVES  {0}", std::max(board->m_LifeCount, 0));
}
