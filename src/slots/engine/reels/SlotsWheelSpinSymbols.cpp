// What a reel shows: its result, its wilds and the effects of its cells.

#include "slots/engine/reels/SlotsWheelSpin.h"

#include "slots/engine/SlotsGameController.h"
#include "slots/engine/reels/StickyPool.h"
#include "slots/view/cells/SlotsCellAnimation.h"
#include "slots/view/collect/CumulativePool.h"

using SlotsConstants::rowCount;

namespace {

constexpr SlotSymbol collectSymbol = SlotSymbol::K;

} // namespace

// The span points into the wheel's own vector, which grows only in OnCreate.
std::span<const Weak<SlotsCell>> SlotsWheelSpin::AnimatedCells() const {
    return std::span(m_slotsWheel->Cells()).first(SlotsWheel::animatedCellCount);
}

// The last three of cells 0 to 4 are cells 2 to 4.
std::span<const Weak<SlotsCell>> SlotsWheelSpin::VisibleCells() const {
    return AnimatedCells().last(rowCount);
}

void SlotsWheelSpin::RandomizeSymbols(const ReelSymbols& symbols) {
    // The old pictures go to the end of the column before cells 0 to 4 take the result; the first
    // result after Init leaves the end as it is. RestoreCellsAboveWindow has to come later, or the
    // copies would lose the part of a tall wild that stood above the window.
    if (!std::exchange(m_firstSpin, false)) {
        const auto last = std::span(m_slotsWheel->Cells()).last(SlotsWheel::animatedCellCount);
        for (int index = 0; index < SlotsWheel::animatedCellCount; ++index)
            last[index]->CopySprite(*Cell(index));
    }
    m_slotsWheel->RestoreCellsAboveWindow();

    m_hasBonus = m_hasScatter = m_hasWild = m_hasInstantWin = false;
    m_cumulativeCount = 0;
    for (int row = 0; row < rowCount; ++row) {
        const SlotSymbol symbol = symbols[row];
        const int position = SlotsWheel::firstVisibleCell + row;
        Cell(position)->SetSymbol(symbol, true, true);
        // With two on one reel, the lower position is kept. With none, the old position stays, so
        // StopBonus and StopScatter still have a cell to address.
        if (symbol == SlotSymbol::Bonus) m_bonusPosition = position;
        if (symbol == SlotSymbol::Scatter) m_scatterPosition = position;
        m_hasBonus |= symbol == SlotSymbol::Bonus;
        m_hasScatter |= symbol == SlotSymbol::Scatter;
        m_hasWild |= symbol == SlotSymbol::Wild;
        m_hasInstantWin |= IsJackpotSymbol(symbol);
        m_cumulativeCount += symbol == collectSymbol && m_currentThemeType == ThemeType::Cumulative;
    }
    // Comes after the loop, which would otherwise overwrite the tall wild's visible cells.
    if (m_currentThemeType == ThemeType::ExpandedWild) ExpandWild(symbols);
}

// Wild, wild, other gives a top row of -1, so cells 1 to 3 become wild and only cell 1 asks for
// the picture. A top row of 2 gives cell 4 alone, as the end is cut from 7 to 5.
void SlotsWheelSpin::ExpandWild(const ReelSymbols& symbols) {
    const std::optional<int> topRow = ExpandedWildTop(symbols);
    if (!topRow) return;
    m_wildPosition = SlotsWheel::firstVisibleCell + *topRow;
    const int end = std::min(m_wildPosition + rowCount, SlotsWheel::animatedCellCount);
    for (int position = m_wildPosition; position < end; ++position)
        Cell(position)->SetSymbol(SlotSymbol::Wild, position == m_wildPosition, true);
}

// A covered Bonus or Scatter loses its flag, so that PlayBonus or PlayScatter does not play on a
// cell that is now wild.
void SlotsWheelSpin::ConvertToWild(int p_pos, bool p_changeSprite) {
    const SlotSymbol old = Cell(p_pos)->Symbol();
    if (old == SlotSymbol::Wild) return;
    if (old == SlotSymbol::Bonus) m_hasBonus = false;
    if (old == SlotSymbol::Scatter) m_hasScatter = false;
    Cell(p_pos)->SetSymbol(SlotSymbol::Wild, p_changeSprite, true);
}

// Overlays go where the cells are at this moment, so the reel should be at rest. Repeating the
// call is harmless, as PlaceObject skips a spot that is covered.
void SlotsWheelSpin::ConvertToStickyWild() {
    for (const auto& cell : VisibleCells())
        if (cell->Symbol() == SlotSymbol::Wild)
            SlotsGameController::Instance()->Pool()->PlaceObject(cell->GetNode().Position());
}

void SlotsWheelSpin::PlayBonus() {
    if (m_hasBonus) Cell(m_bonusPosition)->CellAnimation()->PlayBonus();
}

void SlotsWheelSpin::PlayScatter() {
    if (m_hasScatter) Cell(m_scatterPosition)->CellAnimation()->PlayScatter();
}

// Only ExpandWild moves m_wildPosition, which can therefore stem from an earlier result; hence the
// check of the cell's own symbol.
void SlotsWheelSpin::PlayWild() {
    const Weak<SlotsCell> cell = Cell(m_wildPosition);
    if (m_hasWild && cell->Symbol() == SlotSymbol::Wild) cell->CellAnimation()->PlayWild(1);
}

// Does not check the machine's type, whereas m_cumulativeCount counts these symbols on Cumulative
// machines only.
void SlotsWheelSpin::PlayCumulative() {
    for (const auto& cell : VisibleCells()) {
        if (cell->Symbol() != collectSymbol) continue;
        cell->RemoveSprite();
        SlotsGameController::Instance()->SlotsCumulativePool()->PlaceObject(cell->GetNode().Position());
    }
}

// Does not ask m_hasBonus, which ConvertToWild may have cleared since the animation began.
void SlotsWheelSpin::StopBonus() {
    Cell(m_bonusPosition)->CellAnimation()->StopBonus();
}

void SlotsWheelSpin::StopScatter() {
    Cell(m_scatterPosition)->CellAnimation()->StopScatter();
}

void SlotsWheelSpin::StopWilds() {
    for (const auto& cell : AnimatedCells())
        cell->CellAnimation()->StopWild();
}

void SlotsWheelSpin::StopJackpots() {
    for (const auto& cell : VisibleCells()) {
        cell->CellAnimation()->StopMegaJackpot();
        cell->CellAnimation()->StopMajorJackpot();
        cell->CellAnimation()->StopMinorJackpot();
    }
}

void SlotsWheelSpin::StopAnimations() {
    std::ranges::for_each(AnimatedCells(), &SlotsCell::StopAnimation);
}
