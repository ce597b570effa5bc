/*
 * Shows a board of rows, of which only the first is in sight at the start. Cells joins the rows
 * into one list, from which the base class wires each tile's tap. By the time Reveal runs the
 * controller has already taken the pick, so m_round keeps the row that was played.
 */
#include "meta/minigames/picks/screens/ProgressiveMultiplierOverlay.h"

#include "meta/minigames/picks/cells/Digits.h"
#include "meta/minigames/picks/cells/ProgressiveMultiplierItem.h"

std::vector<Node> ProgressiveMultiplierOverlay::Cells() const {
    std::vector<Node> cells;
    for (int row = 0; row < static_cast<int>(board->m_PlayingField.size()); ++row)
        std::ranges::copy(board->Row(row), std::back_inserter(cells));
    return cells;
}

void ProgressiveMultiplierOverlay::Start() {
    board->init(m_bet, m_multiplier);
    for (int row = 0; row < static_cast<int>(board->m_PlayingField.size()); ++row)
        for (const Node& cell : board->Row(row)) {
            cell.GetOrAddComponent<ProgressiveMultiplierItem>()->ResetButton();
            cell.SetActive(row == 0);
        }
    m_round = 0;
}

void ProgressiveMultiplierOverlay::Reveal(const Node& p_cell, const std::string& p_prize) {
    const auto tile = p_cell.GetOrAddComponent<ProgressiveMultiplierItem>();
    const bool lost = p_prize == ProgressiveMultiplierController::losing;
    const bool special = p_prize == ProgressiveMultiplierController::special;
    // The row just played stays in sight, and shows what was found in it.
    p_cell.SetActive(true);
    tile->ToggleButton(false);
    tile->DisplayImage(Sprite::Named(lost ? "picks/bomb" : special ? "picks/star" : "picks/treasure"));
    tile->animator.Play("Open");
    if (!lost) {
        tile->ToggleDisplayText(true);
        // Priced by m_round, as the controller's own round may already be the next row's. Widening
        // the bet first lets the product exceed an int.
        Digits::Show(tile->Places(), int64_t{m_bet} * ProgressiveMultiplierController::Factor(p_prize, m_round));
    }
    // Must follow the pricing above.
    m_round = board->m_CurrentRound;
}

std::string ProgressiveMultiplierOverlay::Progress() const {
    const int rows = static_cast<int>(board->m_PlayingField.size());
    // Capped after the last row: with four rows, rounds 3 and 4 both show 4/4.
    return Format("ROW  {0}/{1}", std::min(board->m_CurrentRound + 1, rows), rows);
}
