#pragma once

#include "engine/Singleton.h"
#include "platform/RuntimePlatform.h"

/// Starts the marketing service, which everyone else reaches with `Service<MarketingSdk>()`.
class EngagementManager : public ComponentSingleton<EngagementManager> {
public:
    /// Off also stops the updates of the remote settings.
    static void MessagingEnabled(bool configValue);
    /// "ios", "android" or empty.
    static std::string GetPlatform(RuntimePlatform platform);

protected:
    void OnCreate() override;
};
