#pragma once

#include "engine/Widgets.h"

/// A cell that opens on a score of up to three digits, or on a miss.
class TypeCItem : public Component {
public:
    void OpeningAnimation() const { m_animator.SetBool("opening", true); }
    void OnTapFail() const { m_animator.SetBool("fail", true); }
    /// Above 999 it shows 999; a strip short of a digit leaves that place blank.
    void OnTapScore(int p_score, const std::vector<Sprite>& p_numberStripe) const;
    void ToggleButtonInteractable(bool p_flag) const { m_button.SetInteractable(p_flag); }
    /// Closed again, for a new game.
    void Reset() const {
        for (const char* state : {"opening", "fail", "score", "pluspick", "multiplier"})
            m_animator.SetBool(state, false);
        m_hundredsImage.SetActive(false);
        m_tensImage.SetActive(false);
    }

    Button m_button{this, "m_button"};

protected:
    Image m_hundredsImage{this, "m_hundredsImage"};
    Image m_tensImage{this, "m_tensImage"};
    Image m_onesImage{this, "m_onesImage"};
    Animator m_animator{this, "m_animator"};
};
