#pragma once

#include "engine/Widgets.h"
#include "meta/legacy/tables/poker/VideoPoker.h"

/// One hand of a pay table, with what it pays at each bet size.
class VPRow : public Component {
public:
    void SetData(VPPayoutData p_data);
    const std::optional<VPPayoutData>& data() const { return m_data; }

private:
    Label m_cardCombination{this, "m_cardCombination"};
    std::vector<Label> m_betSizes = Field("m_betSizes");
    std::optional<VPPayoutData> m_data;
};
