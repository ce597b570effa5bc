#pragma once

#include "engine/Component.h"

/// Owns every component and runs the frame. Only the engine and its hosts see this; game code has `Application`.
class Loop {
public:
    /// One frame, `realSeconds` after the last.
    static void Frame(double realSeconds);

    static void Post(Action action);
    static void AtEndOfFrame(Action action);

    static Component* Construct(const Node& node, const std::type_info& type, Component* (*construct)());
    /// Tells a component under construction which node it is for.
    static void Adopt(Component& component);
    static void Awaken(Component& component);
    /// Runs the enable or disable hook if the component's state has changed.
    static void SyncActive(Component& component);
    /// Runs the last hooks and empties the handles. The memory goes at the end of the frame.
    static void Retire(const std::vector<Component*>& components);
    static void FreeRetired();

    static void BroadcastFocus(bool hasFocus);
    static void BroadcastQuit();

    /// Every live component, oldest first.
    static std::vector<Component*> Components();

private:
    static void StartPending();
    static void RunHook(void (Component::*hook)());
    static void ResumeRoutines(bool endOfFrame);
};
