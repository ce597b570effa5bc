/*
 * Puts a multiplier, handed over as finished text, into its label.
 */
#pragma once

#include "engine/Widgets.h"

class VPInfoItems : public Component {
public:
    void AssignMultiplier(const std::string& p_multiplier) const { m_multiplierText.SetText(p_multiplier); }

private:
    Label m_multiplierText{this, "m_multiplierText"};
};
