/*
 * Runs the door game on the shared pick screen. The base class calls Start once, then for each tap
 * BeforePick, the controller's own move and Reveal, in that order. The same door nodes serve each
 * round, so a delayed CloseDoors shuts them while the game goes on. Round and lives are read back
 * from the controller rather than kept here.
 */
#include "meta/minigames/picks/screens/ProgressiveFixedOverlay.h"

#include "meta/minigames/picks/cells/ProgressiveFixedItem.h"

namespace {

constexpr float doorSeconds = 0.8f;

} // namespace

void ProgressiveFixedOverlay::Start() {
    board->init(m_bet, m_multiplier);
    CloseDoors();
}

void ProgressiveFixedOverlay::CloseDoors() const {
    for (const Node& cell : Cells()) {
        const auto door = cell.GetOrAddComponent<ProgressiveFixedItem>();
        door->ToggleOtherElements(true);
        door->ToggleDisplayImage(false);
    }
}

void ProgressiveFixedOverlay::BeforePick(const std::string& p_prize) {
    // Passing the last round moves past the ladder, where no prize is worked out: take the top one first.
    const bool survives = p_prize != ProgressiveFixedController::red || board->m_Life > 1;
    // With m_Life at 2 a red door still counts as survived, at 1 it does not.
    if (board->m_CurrentRound == ProgressiveFixedController::lastRound && survives) board->ProcessResult();
}

void ProgressiveFixedOverlay::Reveal(const Node& p_cell, const std::string& p_prize) {
    for (const Node& cell : Cells())
        cell.GetOrAddComponent<ProgressiveFixedItem>()->ToggleButton(false);
    const auto door = p_cell.GetOrAddComponent<ProgressiveFixedItem>();
    door->DisplayImage(Sprite::Named(p_prize == ProgressiveFixedController::red ? "picks/trap" : "picks/safe"));
    door->ToggleDisplayImage(true);
    door->animator.Play("Open");
    // When the game is over the last door stays open behind the result.
    if (!board->IsOver()) Invoke("CloseDoors", doorSeconds, [this] { CloseDoors(); });
}

std::string ProgressiveFixedOverlay::Progress() const {
    // Rounds count from 0 and may run one past the end: with a lastRound of 8, both 8 and 9 show
    // as 9/9.
    const int round = std::min(board->m_CurrentRound, ProgressiveFixedController::lastRound) + 1;
    return Format("ROUND  {0}/{1}     LIVES  {2}", round, ProgressiveFixedController::lastRound + 1,
                  std::max(board->m_Life, 0));
}

int ProgressiveFixedOverlay::Score() const {
    const int round = std::min(board->m_CurrentRound, ProgressiveFixedController::lastRound);
    return m_bet * ProgressiveFixedController::RoundFactor(round);
}
