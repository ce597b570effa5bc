/*
 * Runs a started routine and those nested in it from wait to wait. Awaiting a routine puts its
 * frame on top of a chain linked through `caller`, while awaiting a `Wait` stores it here and so
 * ends the loop in `Resume`. `ResumeIfDue` then polls the stored wait and continues the innermost
 * frame once it is over.
 */
#include "engine/RoutineRun.h"

#include "engine/Diagnostics.h"
#include "engine/world/Time.h"

RoutineRun::RoutineRun(Routine routine) : m_root(std::move(routine)), m_over(!m_root.m_frame) {
    if (!m_over) Enter(m_root.m_frame);
}

void RoutineRun::Enter(Routine::Frame nested) {
    nested.promise().run = this;
    nested.promise().caller = std::exchange(m_innermost, nested);
}

void RoutineRun::Suspend(const Wait& wait) {
    m_wait = wait;
    // End-of-frame waits count passes, the others count frames. A wait begun during pass 7 stores
    // 7, so `IsDue` refuses it until pass 8.
    m_waitBegan = wait.kind == Wait::Kind::EndOfFrame ? s_endOfFramePass : Time::FrameCount();
    m_deadline = (wait.kind == Wait::Kind::Seconds ? Time::Elapsed() : Time::RealElapsed()) + wait.seconds;
}

void RoutineRun::Resume() {
    m_wait.reset();
    m_executing = true;
    // A finished frame hands over to its caller; the root has none, which ends the loop.
    while (m_innermost && !m_wait) {
        if (m_innermost.done())
            m_innermost = m_innermost.promise().caller;
        else
            m_innermost.resume();
    }
    m_executing = false;
    if (m_over || !m_innermost) Stop();
}

void RoutineRun::ResumeIfDue(bool endOfFrame) {
    if (m_over || m_executing) return;
    try {
        // The condition itself may stop this run, so `m_over` is tested again after it.
        if (IsDue(endOfFrame) && !m_over) Resume();
    } catch (...) {
        Diagnostics::ReportException(); // From the condition of a wait.
        Stop();
    }
}

bool RoutineRun::IsDue(bool endOfFrame) const {
    // A run that is not over always waits for something.
    if (!m_wait) return false;
    const Wait& wait = *m_wait;
    if (wait.kind == Wait::Kind::EndOfFrame) return endOfFrame && m_waitBegan < s_endOfFramePass;
    // Even a wait of 0 seconds lasts until a later frame.
    if (endOfFrame || m_waitBegan == Time::FrameCount()) return false;
    switch (wait.kind) {
    case Wait::Kind::Seconds: return Time::HasReached(Time::Elapsed(), m_deadline);
    case Wait::Kind::RealSeconds: return Time::HasReached(Time::RealElapsed(), m_deadline);
    case Wait::Kind::Condition: return wait.condition();
    default: return true;
    }
}

void RoutineRun::Stop() {
    m_over = true;
    // A frame must not be destroyed while it executes. It runs on to its next wait, and `Resume`
    // then calls `Stop` again to free it.
    if (m_executing) return;
    m_innermost = nullptr;
    m_root = {};
}

void Routine::promise_type::unhandled_exception() {
    // As nothing is rethrown, the failed frame counts as finished and its caller goes on.
    Diagnostics::ReportException();
}

void Routine::await_suspend(Frame caller) const {
    caller.promise().run->Enter(m_frame);
}

void Wait::await_suspend(Routine::Frame frame) const {
    frame.promise().run->Suspend(*this);
}

RoutineHandle::operator bool() const {
    const auto run = m_run.lock();
    return run && !run->IsOver();
}

void RoutineHandle::Stop() const {
    if (const auto run = m_run.lock()) run->Stop();
}
