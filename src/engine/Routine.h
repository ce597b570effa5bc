#pragma once

#include <concepts>
#include <coroutine>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

class RoutineRun;

/// Game code that spans frames. Calling a routine only prepares it; `Component::StartRoutine` or `co_await` in
/// another routine runs it. It may therefore outlive its caller's variables: take arguments by value.
/// An exception ends this routine alone and is reported; a routine that awaits it carries on.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        RoutineRun* run = nullptr;
        Frame caller;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : m_frame(std::exchange(other.m_frame, {})) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(m_frame, other.m_frame);
        return *this;
    }
    ~Routine() {
        if (m_frame) m_frame.destroy();
    }

    /// Keeps a lambda, and so its captures, alive for as long as the routine that it is.
    template <std::invocable Lambda>
    static Routine From(Lambda lambda) {
        co_await lambda();
    }

    bool await_ready() const { return !m_frame; }
    void await_suspend(Frame caller) const;
    void await_resume() const {}

private:
    friend RoutineRun;
    explicit Routine(Frame frame) : m_frame(frame) {}

    Frame m_frame;
};

/// What a routine waits for. Every wait lasts at least until the next frame, or the end of this one.
struct [[nodiscard]] Wait {
    enum class Kind { NextFrame, EndOfFrame, Seconds, RealSeconds, Condition };

    Kind kind = Kind::NextFrame;
    double seconds = 0;
    std::function<bool()> condition;

    bool await_ready() const { return condition && condition(); }
    void await_suspend(Routine::Frame frame) const;
    void await_resume() const {}
};

inline Wait NextFrame() {
    return {};
}

/// After everything else in this frame; from there, the end of the next frame.
inline Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}

/// Game time, which stands still while the time scale is 0.
inline Wait Seconds(double seconds) {
    return {Wait::Kind::Seconds, seconds};
}

inline Wait RealSeconds(double seconds) {
    return {Wait::Kind::RealSeconds, seconds};
}

/// Tested once a frame. The one wait that does not happen at all, when the condition already holds.
inline Wait Until(std::function<bool()> condition) {
    return {Wait::Kind::Condition, 0, std::move(condition)};
}

/// A started routine. It tests true while the routine runs, and `co_await` waits until it has ended or was stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : m_run(std::move(run)) {}

    explicit operator bool() const;
    /// A routine that stops itself runs on to its next wait.
    void Stop() const;
    Wait operator co_await() const {
        return Until([handle = *this] { return !handle; });
    }

private:
    std::weak_ptr<RoutineRun> m_run;
};

/// A callback that a routine can wait for:
///
///     Pending<HttpResponse> pending;
///     http.Send(request, pending);
///     const HttpResponse response = co_await pending;
template <class T>
class Pending {
public:
    void operator()(T value) const { *m_value = std::move(value); }
    bool IsDone() const { return m_value->has_value(); }

    bool await_ready() const { return IsDone(); }
    void await_suspend(Routine::Frame frame) const {
        Until([value = m_value] { return value->has_value(); }).await_suspend(frame);
    }
    T await_resume() const {
        const std::optional<T>& value = *m_value;
        // Resumed only once the value is there.
        if (!value) throw std::logic_error("A routine resumed before its callback came.");
        return *value;
    }

private:
    std::shared_ptr<std::optional<T>> m_value = std::make_shared<std::optional<T>>();
};

void RunOnPool(std::function<void()> work, std::function<void()> thenOnMainThread);

/// Works on another thread and hands the result back on the main one: `auto json = co_await OnPool([text] { ... })`.
/// The work may outlive the routine, so it must own all that it touches, and it must not throw.
template <std::invocable Work>
auto OnPool(Work work) {
    using Result = std::invoke_result_t<Work>;
    Pending<Result> pending;
    auto result = std::make_shared<std::optional<Result>>();
    RunOnPool([result, work]() mutable { *result = work(); }, [result, pending] { pending(std::move(**result)); });
    return pending;
}
