#pragma once

#include "engine/world/Application.h"

#include <set>

/// The part of `Application` that only the host writes.
struct ApplicationState {
    std::filesystem::path dataDirectory;
    std::set<Key> keysWaiting;
    std::set<Key> keysPressed;
    int touchCount = 0;
    bool hasShutDown = false;

    static ApplicationState& Get();
    /// Hands this frame its keys and the posts that have come due.
    void BeginFrame();
};
