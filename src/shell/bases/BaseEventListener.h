#pragma once

#include "engine/Component.h"
#include "engine/world/Time.h"
#include "shell/bases/ICanvasInteractable.h"

/// For a listener that wants to hear of overlays opening and closing.
template <class T>
class BaseEventListener : public Component {
public:
    static Weak<T> Instance() { return static_cast<T*>(s_instance.Get()); }

    static void Create(const Node& p_parent) {
        if (!s_instance) Node::Create(TypeName<T>(), p_parent).template AddComponent<T>();
    }

    virtual void OnOverlayChange(ICanvasInteractable& /*p_canvas*/, int /*p_overlayCount*/) {}

protected:
    BaseEventListener() { s_instance = this; }

    // Controls follow a single pointer, so there is no multi-touch to switch off.
    void OnCreate() override { Time::SetScale(1); }

private:
    static inline Weak<Component> s_instance;
};
