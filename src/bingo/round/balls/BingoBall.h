#pragma once

#include "bingo/round/BingoModel.h"
#include "engine/Component.h"
#include "engine/Widgets.h"

/// One ball of the tray.
class BingoBall : public Component {
public:
    /// Calls the ball aloud unless `silent`.
    void BindData(const BingoModel& ball, bool silent);

private:
    Label m_columnText{this, "m_columnText"};
    Label m_valueText{this, "m_valueText"};
    Image m_valueImg{this, "m_valueImg"};
    Image m_ballImg{this, "m_ballImg"};
    Node m_moneyballEffects{this, "m_moneyballEffects"};
};
