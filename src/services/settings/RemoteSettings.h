#pragma once

// Switches, thresholds and texts that can change without a new build: `RemoteSettings::ShouldDisplayCash()`.
// Nothing is cached and nothing is clamped. Check a number before dividing or indexing by it, and fill a text's
// placeholders with `Format`, which never fails.

#include "services/settings/areas/ContestSettings.h"
#include "services/settings/areas/LobbySettings.h"
#include "services/settings/areas/SlotsSettings.h"
#include "services/settings/areas/SocialSettings.h"
#include "services/settings/areas/StoreSettings.h"
#include "services/settings/areas/SystemSettings.h"
