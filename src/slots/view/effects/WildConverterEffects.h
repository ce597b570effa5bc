#pragma once

#include "engine/Component.h"

/// The build-up over the reels before symbols turn wild.
class WildConverterEffects : public Component {
public:
    void Init();
    void Open() { SetActive(true); }
    void Close() { SetActive(false); }
    void Reset();
};
