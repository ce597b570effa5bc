#pragma once

#include "engine/Component.h"
#include "engine/world/Application.h"
#include "engine/world/Scenes.h"

/// A component that is made on first use and outlives every scene load. Main thread only.
template <class T>
class ComponentSingleton : public Component {
public:
    /// Empty once the app has shut down.
    static Weak<T> Instance() {
        if (!s_instance && !Application::HasShutDown())
            Node::Create(TypeName<T>(), Scenes::Persistent()).template AddComponent<T>();
        return static_cast<T*>(s_instance.Get());
    }

protected:
    ComponentSingleton() { s_instance = this; }

private:
    static inline Weak<Component> s_instance;
};

/// A plain object that is made on first use and lives as long as the process.
template <class T>
class PlainSingleton {
public:
    static T* Instance() {
        static T instance;
        return &instance;
    }
};
