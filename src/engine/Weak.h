#pragma once

#include <concepts>
#include <memory>
#include <typeinfo>

/// The base of everything that a `Weak` handle can point at.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() { MarkGone(); }

    /// Wraps a callback so that it does nothing once this object is gone: `Guard([this](int coins) { ... })`.
    /// Leave out of the guard whatever must happen regardless, such as crediting what the server confirmed.
    template <class Function>
    auto Guard(Function function) const {
        return [alive = m_alive, function = std::move(function)](auto&&... arguments) mutable {
            if (*alive) function(std::forward<decltype(arguments)>(arguments)...);
        };
    }

    /// The same for a method: `Guard(&ShopOverlay::OnReply)`.
    template <class Class, class... Arguments>
    auto Guard(void (Class::*method)(Arguments...)) {
        return Guard([self = static_cast<Class*>(this), method](Arguments... arguments) {
            (self->*method)(std::forward<Arguments>(arguments)...);
        });
    }

protected:
    bool IsGone() const { return !*m_alive; }
    void MarkGone() { *m_alive = false; }

private:
    template <class>
    friend class Weak;

    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

[[noreturn]] void ThrowEmptyHandle(const std::type_info& handleType);

/// A pointer that tests empty once its object is gone. Keep one, never a raw pointer, across a wait or in a
/// callback. Using an empty one throws, which ends the routine or handler and is reported.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* object) : m_object(object), m_alive(object ? static_cast<const Tracked*>(object)->m_alive : nullptr) {}
    template <class Derived>
        requires(!std::same_as<Derived, T> && std::derived_from<Derived, T>)
    Weak(const Weak<Derived>& other) : Weak(other.Get()) {}

    T* Get() const { return m_alive && *m_alive ? m_object : nullptr; }
    explicit operator bool() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!Get()) ThrowEmptyHandle(typeid(T*));
        return m_object;
    }
    bool operator==(const Weak& other) const { return Get() == other.Get(); }

private:
    T* m_object = nullptr;
    std::shared_ptr<const bool> m_alive;
};
