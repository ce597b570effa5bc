#pragma once

#include "engine/Routine.h"

#include <cstdint>

/// A started routine together with those nested in it. Only the engine sees this.
class RoutineRun {
public:
    explicit RoutineRun(Routine routine);

    /// Runs to the next wait.
    void Resume();
    void ResumeIfDue(bool endOfFrame);
    void Stop();
    bool IsOver() const { return m_over; }

    void Enter(Routine::Frame nested);
    void Suspend(const Wait& wait);

    /// Marks the start of the end-of-frame pass: only waits that began earlier end in it.
    static void BeginEndOfFrame() { ++s_endOfFramePass; }

private:
    bool IsDue(bool endOfFrame) const;

    static inline uint64_t s_endOfFramePass = 0;

    Routine m_root;
    Routine::Frame m_innermost;
    std::optional<Wait> m_wait;
    uint64_t m_waitBegan = 0;
    double m_deadline = 0;
    bool m_executing = false;
    bool m_over = false;
};
