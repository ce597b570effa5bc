#pragma once

#include "shell/bases/NonMonoManager.h"

/// Counts what a pick game still waits for before it can start.
class MinigameLoadingManager : public NonMonoManager<MinigameLoadingManager> {
public:
    int Counter() const { return m_counter; }
    void AddCounter() { ++m_counter; }
    void ResolveCounter() { m_counter = 0; }

private:
    int m_counter = 0;
    int m_multiplier = 0;
};
