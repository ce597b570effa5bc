/*
 * Shows a number as uncalled or called, with a short blink when it is called in view.
 */
#include "bingo/round/balls/BingoHistoryCell.h"

namespace {

constexpr Color uncalledColor{0.7f, 0.7f, 0.7f};
constexpr double blinkSeconds = 0.15;

} // namespace

void BingoHistoryCell::Initialize(int number) {
    // A blink left running would light the mark again after the reset.
    currentMarkRoutine.Stop();
    m_isMarked = false;
    m_mark.SetAlpha(0);
    m_valueText.SetText(std::to_string(number));
    m_valueText.SetColor(uncalledColor);
}

void BingoHistoryCell::Mark() {
    m_isMarked = true;
    m_valueText.SetColor(Color::White());
    m_mark.SetAlpha(1);
    currentMarkRoutine.Stop();
    if (IsActive()) currentMarkRoutine = StartRoutine(Blink());
}

Routine BingoHistoryCell::Blink() {
    // Must end on true, since the mark stays lit after these 0.6 seconds.
    for (const bool isLit : {false, true, false, true}) {
        co_await Seconds(blinkSeconds);
        m_mark.SetAlpha(isLit);
    }
}
