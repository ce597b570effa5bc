/*
 * Collects low-memory listeners and runs them all, in the order they were added, when the warning
 * is staged. Listeners stay registered, so each staging runs them again.
 */
#pragma once

#include "platform/MemoryMonitor.h"
#include "platform/standins/StandIn.h"

#include <vector>

/// Warns when staged: {"memory": "low"}.
class MemoryStandIn : public MemoryMonitor, public StandIn {
public:
    MemoryStandIn() : StandIn("memory") {}

    void OnLowMemory(Action listener) override { m_listeners.push_back(std::move(listener)); }

    void Stage(const Json& orders) override {
        // Any other order goes to the base class and no listener runs.
        if (orders != "low") return StandIn::Stage(orders);
        for (const Action& listener : m_listeners)
            listener();
    }

private:
    std::vector<Action> m_listeners;
};
