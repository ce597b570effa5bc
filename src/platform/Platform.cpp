#include "platform/Platform.h"

#include "platform/Service.h"

void InstallPlatform([[maybe_unused]] PlatformKind kind) {
    // This machine.

    // The network.

    // Stand-ins for the outside SDKs.
}
