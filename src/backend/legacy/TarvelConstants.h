/*
 * Fixed limits and switches of the legacy client, and its base address, built from the configured
 * host on each call.
 */
#pragma once

#include "platform/Configuration.h"

namespace TarvelClient::TarvelConstants {

/// In milliseconds.
inline constexpr int RequestTimeout = 20000;
inline constexpr bool AllowSaveGameSettings = false;

/// Ends with "/".
inline std::string BaseUrl() {
    return "https://" + Configuration::GetText("legacy.host") + "/corvane_casino/";
}

} // namespace TarvelClient::TarvelConstants
