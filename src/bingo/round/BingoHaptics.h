#pragma once

#include "platform/Haptics.h"
#include "platform/Service.h"
#include "player/PlayerDataManager.h"

/// A pulse, if the player has vibration on.
inline void Vibrate(void (Haptics::*pulse)()) {
    if (PlayerDataManager::Instance()->isVibrateEnable()) (Service<Haptics>().*pulse)();
}
