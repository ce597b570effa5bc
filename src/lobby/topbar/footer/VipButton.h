#pragma once

#include "engine/Component.h"
#include "engine/Widgets.h"

/// The crest of the player's VIP metal, or a locked one of the best metal on offer.
class VipButton : public Component {
public:
    void Refresh();

private:
    Image vipImage{this, "vipImage"};
    Node vipLock{this, "vipLock"};
    std::vector<Sprite> vipTypeSprite = Field("vipTypeSprite");
};
