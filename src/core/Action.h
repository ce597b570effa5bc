#pragma once

#include <functional>
#include <utility>

/// A callback without arguments. It may be empty.
using Action = std::function<void()>;

/// Calls a callback unless it is empty. A copy is called, so the callback may replace itself.
template <class Signature, class... Arguments>
void Call(std::function<Signature> callback, Arguments&&... arguments) {
    if (callback) callback(std::forward<Arguments>(arguments)...);
}

/// Moves a callback out of the field that holds it, so that it cannot run twice.
template <class Signature>
std::function<Signature> Take(std::function<Signature>& callback) {
    return std::exchange(callback, nullptr);
}

/// Runs an action on every way out of a scope, including a routine being stopped.
class ScopeExit {
public:
    explicit ScopeExit(Action action) : m_action(std::move(action)) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;
    ~ScopeExit() { m_action(); }

private:
    Action m_action;
};
