// Which paylines win, and how they are shown.

#include "slots/engine/SlotsGameController.h"

#include "core/Format.h"
#include "shell/audio/AudioManager.h"
#include "slots/engine/SlotsSession.h"
#include "slots/engine/reels/SlotsWheelSpin.h"
#include "slots/engine/rules/JackpotPrize.h"
#include "slots/engine/rules/LineEvaluation.h"
#include "slots/view/effects/WheelAnimations.h"
#include "slots/view/hud/SlotsHUD.h"
#include "slots/view/lines/SlotsBlackout.h"
#include "slots/view/lines/SlotsBox.h"
#include "slots/view/lines/SlotsLineController.h"

using namespace SlotsConstants;

namespace {

// Times are in seconds. `mostLinesOfShortFlash` picks the sound that goes with the number of lines
// flashed, and `firstReelWithSuspense` counts from 0, so it means the third reel.
constexpr double cellAnimationSeconds = 1.8;
constexpr double flashInterval = 0.07;
constexpr double flashHold = 0.9;
constexpr double lineSeconds = 1;
constexpr size_t mostLinesOfShortFlash = 9;
constexpr int firstReelWithSuspense = 2;

// The pattern gives the row that the line crosses on this reel, so `line` must be below the number
// of patterns the machine loaded.
Weak<SlotsCell> CellOnLine(const SlotsGameController& machine, int line, int reel) {
    return machine.Reel(reel)->ReelWheel()->CellAtRow(LinePatterns[line][reel]);
}

} // namespace

// Reads the symbols off the reels and fills the winning lines and feature flags that the
// presentation uses. It appends to `m_winningLines` and only ever raises `m_isJackpot`, so
// `ClearLastSpin` must have run since the last result.
void SlotsGameController::CheckIfWon() {
    // Counts reels, not symbols: two bonus symbols on one reel add 1.
    m_bonusCounter = static_cast<int>(std::ranges::count_if(m_spinWheels, &SlotsWheelSpin::HasBonus));
    m_scatterCounter = static_cast<int>(std::ranges::count_if(m_spinWheels, &SlotsWheelSpin::HasScatter));
    m_bIsBonus = m_bonusCounter >= reelsForFeature;
    m_bIsScatter = m_scatterCounter >= reelsForFeature;
    // Plain assignment starts the flag afresh; the loop below can then only raise it, when a line
    // uses a wild.
    m_animating = m_bIsBonus || m_bIsScatter;

    // `m_totalLines` is the size of `LinePatterns` once a machine has loaded, which keeps the
    // index in range.
    for (int line = 0; line < m_totalLines; ++line) {
        LineCells cells;
        for (int reel = 0; reel < reelCount; ++reel) {
            const Weak<SlotsCell> cell = CellOnLine(*this, line, reel);
            cells[reel] = {cell->Symbol(), cell->Multiplier()};
        }
        const LineOutcome outcome = EvaluateLine(cells, m_dataHolder.m_payoutTable);
        const bool isJackpot = outcome.jackpot.has_value();
        m_animating |= outcome.usesWild;
        m_isJackpot |= isJackpot;
        if (outcome.length > 0)
            m_winningLines.push_back({line, outcome.length, isJackpot ? 0 : outcome.amount, isJackpot});
    }
    SlotsSession::UpdateSpinCount();
}

// Shows the wins once: first the winning cells if a feature or wild is involved, then the lines. A
// single win gets its full presentation, several are flashed one after another.
Routine SlotsGameController::ShowWinningLines() {
    const uint64_t currentBet = SlotsHUD::Instance()->BetValue();
    // Copied because the loop below holds references into the list across its waits, and a change
    // to the member meanwhile would leave them dangling.
    const std::vector<WinningLine> wins = m_winningLines;
    if (m_animating) {
        for (const WinningLine& win : wins)
            PlayWinningCells(win.line, win.length);
        co_await Seconds(cellAnimationSeconds);
        StopCellAnimations();
        StopWheelAnimations();
    }
    m_blackout->Open();

    if (wins.size() == 1) {
        PresentLine(wins.front(), currentBet);
        co_await Seconds(lineSeconds);
    } else if (wins.size() > 1) {
        AudioManager::Instance()->PlaySound(wins.size() > mostLinesOfShortFlash ? "WinningPaylines"
                                                                                : "WinningPaylinesShort");
        // Lines stay lit as the next ones join them. Ten wins take 10 * 0.07 + 0.9 = 1.6 seconds,
        // with the longer sound; nine take 1.53 with the short one.
        for (const WinningLine& win : wins) {
            m_lineController->ActivateLine(win.line);
            co_await Seconds(flashInterval);
        }
        co_await Seconds(flashHold);
    }
    HideLines();
}

// Presents the wins in turn, one second each, so three wins come round every three seconds. It has
// no end of its own and runs until its routine is stopped, as `ClearLastSpin` and `ShowLine` do.
Routine SlotsGameController::CycleAnimations() {
    const uint64_t currentBet = SlotsHUD::Instance()->BetValue();
    const std::vector<WinningLine> wins = m_winningLines;
    // An empty list must not enter the loop: without a win there is no wait inside, and the game
    // would hang.
    while (!wins.empty()) {
        for (const WinningLine& win : wins) {
            PresentLine(win, currentBet);
            co_await Seconds(lineSeconds);
            // Everything `PresentLine` lit is undone before the next win, or the boxes of both
            // lines would show together.
            m_lineController->DeactivateLine(win.line);
            StopCellAnimations();
            HideBoxes();
        }
    }
}

void SlotsGameController::PresentLine(const WinningLine& win, uint64_t currentBet) {
    for (int reel = 0; reel < win.length; ++reel) {
        // Boxes are stored reel by reel with three rows each, so reel 2 and row 1 give box 2 * 3 +
        // 1 = 7.
        const auto& box = m_slotBoxes[reel * rowCount + LinePatterns[win.line][reel]];
        box->ShowBox(win.line, reel);
        box->ShowBox();
    }

    // The amount is a multiple of the bet: 25 at a bet of 100 reads as 2500. A jackpot line holds
    // an amount of 0 and takes its text from the prize instead.
    const std::string message = win.isJackpot ? JackpotPrize{jackpotShowType, jackpotShowValue}.LineMessage()
                                              : "Pays " + Grouped(static_cast<int64_t>(win.amount * currentBet));
    SlotsHUD::Instance()->UpdateMessageIcons(message, CellOnLine(*this, win.line, 0)->Symbol(), win.length);
    PlayWinningCells(win.line, win.length);
    m_lineController->ActivateLine(win.line);
}

void SlotsGameController::PlayWinningCells(int line, int columns) {
    for (int reel = 0; reel < columns; ++reel) {
        const Weak<SlotsCell> cell = CellOnLine(*this, line, reel);
        // On this type of machine the reel plays its wild as well as the cell's own animation.
        if (cell->Symbol() == SlotSymbol::Wild && m_themeType == ThemeType::ExpandedWild) Reel(reel)->PlayWild();
        cell->PlayWinAnimation();
    }
}

// Starts at index 2, so the list must hold at least two entries for the iterator to be valid.
void SlotsGameController::StopAllPuro() {
    std::for_each(m_wheelAnimations.begin() + firstReelWithSuspense, m_wheelAnimations.end(),
                  std::mem_fn(&WheelAnimations::StopPuro));
}

void SlotsGameController::StopWheelAnimations() {
    for (const auto& effects : m_wheelAnimations) {
        effects->StopBonus();
        effects->StopScatter();
    }
    StopAllPuro();
}

void SlotsGameController::StopCellAnimations() {
    for (const auto& reel : m_spinWheels) {
        reel->StopBonus();
        reel->StopScatter();
        reel->StopWilds();
        reel->StopAnimations();
        reel->StopJackpots();
    }
}

void SlotsGameController::ShowLine(int p_index) {
    // The last spin's winning lines give way, as they would to the next spin.
    if (!m_isSpinning) {
        // Skipped during a spin, because stopping all routines would also cut off the spin's own
        // sequence.
        StopAllRoutines();
        StopCellAnimations();
        HideBoxes();
    }
    // The index counts from 0, so 4 lights the first five lines and puts out the rest.
    for (int line = 0; line < m_totalLines; ++line)
        line <= p_index ? m_lineController->ActivateLine(line) : m_lineController->DeactivateLine(line);
}

void SlotsGameController::HideLines() {
    m_lineController->ResetAll();
}

void SlotsGameController::HideBoxes() {
    std::ranges::for_each(m_slotBoxes, &SlotsBox::HideBox);
}
