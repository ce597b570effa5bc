#pragma once

#include "engine/Widgets.h"

/// Holds the caption of a bet.
class BetButton : public Component {
public:
    std::string Label() const { return m_buttonLabel.Text(); }
    void SetLabel(const std::string& p_name) { m_buttonLabel.SetText(p_name); }

private:
    ::Label m_buttonLabel{this, "m_buttonLabel"};
};
