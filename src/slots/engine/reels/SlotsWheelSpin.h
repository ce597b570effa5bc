#pragma once

#include "slots/engine/reels/SlotsWheel.h"
#include "slots/engine/rules/ReelWindow.h"
#include "slots/engine/rules/Suspense.h"

#include <span>

/// Turns one reel and puts the server's symbols on it. It scrolls in passes, each of which slides the whole column
/// through the window, and keeps making them until it is told how many more.
class SlotsWheelSpin : public Component {
public:
    /// Halts the reel at its opening window.
    void Init(ThemeType mechanic);

    void Spin(bool p_autoSpin);
    /// Writes the result, which shows once the reel stops.
    void RandomizeSymbols(const ReelSymbols& symbols);
    /// Finishes this pass, and makes so many more.
    void StopAfter(int p_respinCount);
    static void PlayStopFeedback();

    /// `p_pos` is the index of a cell.
    void ConvertToWild(int p_pos, bool p_changeSprite);
    /// Pins each visible wild with an overlay, under which the reel can turn.
    void ConvertToStickyWild();

    void PlayBonus();
    void PlayScatter();
    void PlayWild();
    void PlayCumulative();
    void StopBonus();
    void StopScatter();
    void StopWilds();
    void StopJackpots();
    void StopAnimations();

    Weak<SlotsWheel> ReelWheel() const { return m_slotsWheel; }
    /// True already while it settles.
    bool DoneSpinning() const { return m_doneSpinning; }
    /// Started, with the cells of the result still in view.
    bool IsWindingUp() const;
    bool HasBonus() const { return m_hasBonus; }
    bool HasScatter() const { return m_hasScatter; }
    int CumulativeCount() const { return m_cumulativeCount; }
    TurningReel Turning() const { return {m_hasBonus, m_hasScatter, m_hasInstantWin, m_prespinExtraSpins}; }

private:
    void Halt();
    void Place(float height);
    void MoveToEndOfPass(float speed, float delay);
    void CompleteSpinning();
    Routine Respin();
    void FadeBlur(float from, float to, float time, float delay);
    void BlurEffect(float distance);
    void ExpandWild(const ReelSymbols& symbols);

    Weak<SlotsCell> Cell(int index) const { return m_slotsWheel->Cells().at(index); }
    std::span<const Weak<SlotsCell>> AnimatedCells() const;
    std::span<const Weak<SlotsCell>> VisibleCells() const;

    Weak<SlotsWheel> m_slotsWheel = GetNode().GetOrAddComponent<SlotsWheel>();
    /// The reel's x, and the height from which a pass starts.
    Vector2 m_startPosition = Field("m_startPosition");
    float m_speed = Field("m_speed");
    float m_readyTime = Field("m_readyTime");
    float m_readyDistance = Field("m_readyDistance");
    float m_stopBounceTime = Field("m_stopBounceTime");
    /// The height at which a pass ends. Below 0, the reel overshoots and springs back.
    float m_stopBounceDistance = Field("m_stopBounceDistance");
    float m_blurDistance = Field("m_blurDistance");
    ThemeType m_currentThemeType = ThemeType::Normal;

    bool m_doneSpinning = true;
    /// It has not been told when to stop.
    bool m_prespin = false;
    int m_prespinExtraSpins = 0;
    int m_respinCount = 0;

    // The result. Positions are indices of cells.
    bool m_firstSpin = true;
    bool m_hasBonus = false;
    bool m_hasScatter = false;
    bool m_hasWild = false;
    bool m_hasInstantWin = false;
    int m_cumulativeCount = 0;
    int m_bonusPosition = SlotsWheel::firstVisibleCell;
    int m_scatterPosition = SlotsWheel::firstVisibleCell;
    int m_wildPosition = SlotsWheel::firstVisibleCell;
};
