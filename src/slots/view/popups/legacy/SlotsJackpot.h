/*
 * Keeps a jackpot's count, which starts at the value of its field, and shows it again after each
 * step.
 */
#pragma once

#include "core/Format.h"
#include "engine/Widgets.h"

/// A progressive jackpot's counter.
class SlotsJackpot : public Component {
public:
    void Init() {
        ShowCount();
        m_animator.Play("JackpotIdle");
    }

    void AddJackpotCount() {
        ++m_jackpotVal;
        ShowCount();
    }

    // Plays the animation only; the count stays as it is.
    void ClaimJackpot() { m_animator.Play("JackpotClaim"); }
    int JackPotValue() const { return m_jackpotVal; }

private:
    // 12500 is shown as "12,500." with the closing full stop.
    void ShowCount() { m_jackpotLabel.SetText(Format("{0:n0}", m_jackpotVal) + "."); }

    Label m_jackpotLabel{this, "m_jackpotLabel"};
    Animator m_animator{this, "m_animator"};
    int m_jackpotVal = Field("m_jackpotVal");
};
