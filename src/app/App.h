#pragma once

#include "core/Json.h"
#include "engine/Host.h"
#include "platform/Platform.h"

/// The whole app, put together: the engine's host, the platform's services and the two scenes.
class App {
public:
    /// Throws when the configuration is not usable, naming the value.
    App(const Host::Options& hostOptions, const Json& configuration, PlatformKind platform);
    ~App();

    /// Loads the splash scene. Until then a test may replace services and stage them.
    void Launch();
    Host& GetHost() { return *m_host; }

private:
    std::unique_ptr<Host> m_host;
};
