#pragma once

#include "core/TypeName.h"
#include "engine/Weak.h"
#include "shell/support/DebugUtil.h"

/// A plain manager that is made on first use and keeps its data across reloads.
template <class T>
class NonMonoManager : public Tracked {
public:
    static Weak<T> Instance() {
        Create();
        return static_cast<T*>(s_instance.get());
    }

    static void Create() {
        if (s_instance) return;
        s_instance = std::make_unique<T>();
        DebugUtil::Log("Created " + TypeName<T>());
    }

    /// Deletes this object: the next `Instance` is a new one.
    virtual void Destroy() {
        DebugUtil::Log("Destroyed " + TypeName<T>());
        s_instance.reset();
    }

private:
    static inline std::unique_ptr<Tracked> s_instance;
};
