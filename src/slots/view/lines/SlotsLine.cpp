/*
 * Builds one list of points from the line's pattern and gives it to both core and glow, so that
 * they coincide.
 */
#include "slots/view/lines/SlotsLine.h"

#include "slots/engine/SlotsConstants.h"

using namespace SlotsConstants;

void SlotsLine::Init(int p_lineNumber) {
    GetNode().SetName(std::to_string(p_lineNumber));
    GetNode().SetAlpha(0);

    // It enters and leaves level with its outer cells.
    const Payline& rows = LinePatterns.at(p_lineNumber);
    std::vector<Vector2> points;
    points.reserve(std::size(LINE_X_POSITION));
    // With five reels, points 0 to 6 take the rows of reels 0, 0, 1, 2, 3, 4 and 4.
    for (int point = 0; point < std::ssize(LINE_X_POSITION); ++point)
        points.push_back({LINE_X_POSITION[point], LINE_Y_POSITION[rows[std::clamp(point - 1, 0, reelCount - 1)]]});
    m_line.SetPoints(points);
    m_lineGlow.SetPoints(points);
    // Colours repeat once the lines outnumber them.
    m_lineGlow.SetColor(Color::Parse(LINE_COLORS[p_lineNumber % LINE_COLORS.size()]).value_or(Color::White()));
}
