#pragma once

#include "slots/engine/Theme.h"
#include "slots/view/cells/SlotsCell.h"

/// The column of cells that makes a reel. At rest the window shows cells 2 to 4; two more lie above it.
class SlotsWheel : public Component {
public:
    static constexpr int firstVisibleCell = 2;
    /// Those from the top to the foot of the window. A pass starts from their copy at the end of the column.
    static constexpr int animatedCellCount = 5;

    /// Dresses the cells in the loaded machine's art and its opening symbols.
    void Init(ThemeType mechanic);
    /// The first cell that plays the machine's animations: those above the window too when wilds grow up into it.
    static int FirstAnimatedCell(ThemeType mechanic) {
        return mechanic == ThemeType::ExpandedWild ? 0 : firstVisibleCell;
    }
    /// Takes away a tall wild that started above the window.
    void RestoreCellsAboveWindow();

    const std::vector<Weak<SlotsCell>>& Cells() const { return m_cells; }
    Weak<SlotsCell> CellAtRow(int row) const { return m_cells.at(firstVisibleCell + row); }
    /// The one in the middle row until the first spin.
    Weak<SlotsCell> OpeningMiddleCell() const { return m_cells.at(m_cells.size() - 2); }

private:
    void OnCreate() override;
    void ShowOpeningSymbols(size_t cellCount);

    /// The reel's x, and the step from one cell to the next.
    Vector2 m_gridSize = Field("m_gridSize");
    Template m_cellTemplate = Field("m_cellTemplate");
    Template m_cellAnimationTemplate = Field("m_cellAnimationTemplate");
    /// The name of each cell's opening symbol.
    std::vector<std::string> m_order = Field("m_order");
    std::vector<Weak<SlotsCell>> m_cells;
};
