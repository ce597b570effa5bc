#pragma once

#include "engine/Widgets.h"

/// One past number of a double-zero wheel, newest first.
class RouletteHistoryItem : public Component {
public:
    /// 37 stands for double zero.
    void Init(int p_value);
    static bool IsRed(int p_value);

private:
    Image m_bg{this, "m_bg"};
    Label m_valueText{this, "m_valueText"};
    Color GREEN = Field("GREEN");
    Color RED = Field("RED");
};
