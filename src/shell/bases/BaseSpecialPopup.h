/*
 * Opens the popup, then gives its animator the line count from the template and the speed that the
 * caller chose.
 */
#pragma once

#include "shell/bases/BaseBundledOverlay.h"

/// An animated announcement of a special hand.
template <class T>
class BaseSpecialPopup : public BaseBundledOverlay<T> {
public:
    using BaseBundledOverlay<T>::Open;

    void Open(float p_speed) {
        Open();
        m_animator.SetInteger("lineCount", m_lineCount);
        m_animator.SetSpeed(p_speed);
    }

protected:
    int m_lineCount = this->Field("m_lineCount");
    Animator m_animator{this, "m_animator"};
};
