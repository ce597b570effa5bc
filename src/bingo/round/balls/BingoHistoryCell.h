#pragma once

#include "engine/Component.h"
#include "engine/Widgets.h"

/// One number of the called-ball board.
class BingoHistoryCell : public Component {
public:
    void Initialize(int number);
    /// Blinks, if it can be seen.
    void Mark();
    bool IsMarked() const { return m_isMarked; }

private:
    void OnDisable() override { m_mark.SetAlpha(m_isMarked); }
    Routine Blink();

    Node m_mark{this, "m_mark"};
    Label m_valueText{this, "m_valueText"};
    bool m_isMarked = false;
    RoutineHandle currentMarkRoutine;
};
