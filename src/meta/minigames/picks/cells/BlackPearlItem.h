#pragma once

#include "meta/minigames/picks/cells/ChargeLimitedItem.h"

/// A shell of the pearl-diving game: a pearl for a number, three picks for more picks.
class BlackPearlItem : public ChargeLimitedItem {
public:
    Image threePicks{this, "threePicks"};
    Image pearl{this, "pearl"};

private:
    // Its closed shell is the template's, not whatever shows at the first frame.
    void OnCreate() override { originalSprite = m_templateSprite; }
    void OnStart() override {}

    Sprite m_templateSprite = Field("originalSprite");
};
