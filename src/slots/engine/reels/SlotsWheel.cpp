/*
 * Builds a reel's column of cells and fills it with the opening symbols. OnCreate makes one cell
 * for each name in m_order, so Init, which reaches into the cells and their animations, must run
 * after it. The cells above the window can later be reset on their own, through the same method
 * that fills the column.
 */
#include "slots/engine/reels/SlotsWheel.h"

#include "core/Enum.h"
#include "slots/view/cells/SlotsCellAnimation.h"

void SlotsWheel::OnCreate() {
    GetNode().SetLocalPosition({m_gridSize.x, 0});
    for (int index = 0; index < std::ssize(m_order); ++index) {
        const bool isAnimated = index < animatedCellCount;
        const int row = index - firstVisibleCell;
        const Template& look = isAnimated ? m_cellAnimationTemplate : m_cellTemplate;
        const Weak<SlotsCell> cell = look.With("row", row).Instantiate<SlotsCell>(GetNode());
        // Cell 2 is row 0 and cell 3, the middle of the window, lies at height 0.
        cell->GetNode().SetLocalPosition({0, static_cast<float>(row - 1) * m_gridSize.y});
        if (isAnimated) cell->GetNode().AddComponent<SlotsCellAnimation>();
        m_cells.push_back(cell);
    }
}

void SlotsWheel::Init(ThemeType mechanic) {
    for (int index = FirstAnimatedCell(mechanic); index < animatedCellCount; ++index)
        m_cells[index]->CellAnimation()->Init();
    ShowOpeningSymbols(m_cells.size());
}

void SlotsWheel::RestoreCellsAboveWindow() {
    ShowOpeningSymbols(firstVisibleCell);
}

void SlotsWheel::ShowOpeningSymbols(size_t cellCount) {
    for (size_t index = 0; index < cellCount; ++index)
        m_cells[index]->SetSymbol(RequireEnum<SlotSymbol>(m_order[index]), true, true);
}
