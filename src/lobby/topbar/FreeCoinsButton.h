#pragma once

#include "engine/Component.h"

// TODO(topbar): the rest of the class.
class FreeCoinsButton : public Component {
public:
    void UpdateFreeCoins() {}
};
