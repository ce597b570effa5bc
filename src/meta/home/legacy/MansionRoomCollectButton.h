#pragma once

#include "engine/Component.h"

/// The button that collects a room's earnings. No screen has one now.
class MansionRoomCollectButton : public Component {
public:
    void Init(bool p_active, bool /*p_isFull*/) { SetActive(p_active); }
};
