#pragma once

#include "engine/Widgets.h"

/// What every screen has, whatever its class: it is shown by `Open` and destroyed by `Close`.
class ScreenBase : public Component {
public:
    virtual void Open();
    virtual void Close();

    /// The node whose alpha and input switches govern the whole screen.
    const Node& CanvasGroup() const { return GetNode(); }
    void SetSortingOrder(int p_order) { GetNode().Set("sortingOrder", p_order); }

protected:
    /// Screens hang under the loader, so that a reload takes them all.
    static Node Parent();
    /// Stops being the class's instance.
    virtual void Unregister() = 0;
};

/// One instance of a screen at a time, built on first use from the template named after the class.
/// A class that shares a template names it: `static constexpr const char* templateName = "SpecialPopup";`.
template <class T, std::derived_from<ScreenBase> Base>
class SingletonScreen : public Base {
public:
    /// Builds the screen, hidden, when there is none.
    static Weak<T> Instance() {
        Create(Base::Parent());
        return Exist();
    }
    /// Never builds it.
    static Weak<T> Exist() { return static_cast<T*>(s_instance.Get()); }
    /// Exists and is active, which includes fading out.
    static bool IsShown() { return s_instance && s_instance->IsActive(); }

    static void Create(const Node& p_parent) {
        if (!s_instance) Own().template Instantiate<T>(p_parent, false);
    }
    /// Starts building it out of sight, a little in each frame, for `Instance` to take; see `Template::Prepare`.
    static void Prepare() {
        if (!s_instance) Own().Prepare(Base::Parent());
    }
    static bool IsPreparing() { return Own().IsPreparing(Base::Parent()); }

protected:
    SingletonScreen() { s_instance = this; }

    void Unregister() final {
        if (s_instance.Get() == this) s_instance = nullptr;
    }

private:
    static Template Own() {
        if constexpr (requires { T::templateName; })
            return RequireTemplate(T::templateName);
        else
            return RequireTemplate(TypeName<T>());
    }

    static inline Weak<ScreenBase> s_instance;
};

/// A screen without fades.
template <class T>
using BaseCanvas = SingletonScreen<T, ScreenBase>;
