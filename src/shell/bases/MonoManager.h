#pragma once

#include "engine/Component.h"
#include "shell/support/DebugUtil.h"

/// A manager that the loader makes, and that goes with the main scene. One with fields has a template named after it.
template <class T>
class MonoManager : public Component {
public:
    /// Never makes it: empty before `Create`.
    static Weak<T> Instance() { return static_cast<T*>(s_instance.Get()); }

    static void Create(const Node& p_parent = {}) {
        if (s_instance) return;
        if (const Template own = Template::Named(TypeName<T>()))
            own.Instantiate<T>(p_parent);
        else
            Node::Create(TypeName<T>(), p_parent).template AddComponent<T>();
        DebugUtil::Log("Created " + TypeName<T>());
    }
    /// Starts building it out of sight, a little in each frame, for `Create` to take; see `Template::Prepare`.
    static void Prepare(const Node& p_parent) {
        if (const Template own = Template::Named(TypeName<T>()); own && !s_instance) own.Prepare(p_parent);
    }
    static bool IsPreparing(const Node& p_parent) { return Template::Named(TypeName<T>()).IsPreparing(p_parent); }

    void Destroy() { GetNode().Destroy(); }

protected:
    MonoManager() { s_instance = this; }

    void OnDestroy() override { DebugUtil::Log("Destroyed " + GetNode().Name()); }

private:
    static inline Weak<Component> s_instance;
};

/// A manager of a downloadable game. Its template is built in all the same: bundles hold only data.
template <class T>
class BundledManager : public MonoManager<T> {};
