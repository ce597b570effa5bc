#pragma once

/// How much of the machine the app may touch.
enum class PlatformKind {
    /// A player's desktop: real sound, secret store and browser.
    Desktop,
    /// Tests and scripts: silent, and nothing is left outside the data folder. The network is still real.
    Isolated,
};

/// Provides an implementation of every service. The configuration must have been loaded.
void InstallPlatform(PlatformKind kind);
