#pragma once

#include "core/Action.h"

class MemoryMonitor {
public:
    virtual ~MemoryMonitor() = default;

    /// The listener runs on the main thread whenever the system is short of memory. Guard it.
    virtual void OnLowMemory(Action listener) = 0;
};
