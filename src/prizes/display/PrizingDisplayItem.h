/*
 * One drawn item of a prize row, an icon with its label, which can be refilled through Init.
 */
#pragma once

#include "engine/Widgets.h"
#include "prizes/display/PrizingDisplayData.h"

class PrizingDisplayItem : public Component {
public:
    void Init(const PrizingDisplayData& data);

    Image icon{this, "icon"};
    Label amount{this, "amount"};

private:
    const bool shouldAlphaIcon = Field("shouldAlphaIcon");
};
