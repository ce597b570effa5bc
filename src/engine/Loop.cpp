/*
 * Owns the components and drives them through each frame: posted actions, pending starts, fixed
 * and normal updates, due calls, tweens, routines, late updates and end-of-frame work. Construct,
 * Awaken, SyncActive, Retire and FreeRetired carry a component from creation to release, and the
 * flags they set on it decide which hooks it gets. Hooks run inside Diagnostics::Contain, so one
 * that throws doesn't stop the rest of the pass.
 */
#include "engine/Loop.h"

#include "engine/Diagnostics.h"
#include "engine/RoutineRun.h"
#include "engine/Tween.h"
#include "engine/world/Time.h"

#include <mutex>
#include <stdexcept>

namespace {

struct Construction {
    Node node;
    std::string className;
};

// Held by pointer, so a component keeps its address when a hook adds others and the vector grows.
std::vector<std::unique_ptr<Component>> components;
std::optional<Construction> construction;
std::vector<Action> endOfFrameActions;
// Game time not yet used up by fixed steps, carried from frame to frame.
double fixedStepDebt = 0;

std::mutex postedLock;
std::vector<Action> posted;

/// By index, because a visit may add components; those wait for the next pass.
void ForEachComponent(const auto& visit) {
    for (size_t index = 0, count = components.size(); index < count; ++index)
        visit(*components[index]);
}

std::vector<Action> TakePosted() {
    const std::scoped_lock lock(postedLock);
    // Takes the whole list under the lock, so the actions run without it and may call Post
    // themselves; what they post waits for the next frame.
    return std::exchange(posted, {});
}

} // namespace

void Loop::Frame(double realSeconds) {
    Time::Advance(realSeconds);
    for (const Action& action : TakePosted())
        Diagnostics::Contain(action);
    StartPending();

    // With a fixed delta of 0.02, say, a debt of 0.05 runs two steps and leaves 0.01 for the next
    // frame.
    for (fixedStepDebt += Time::Delta(); fixedStepDebt >= Time::fixedDelta; fixedStepDebt -= Time::fixedDelta)
        RunHook(&Component::OnFixedUpdate);
    RunHook(&Component::OnUpdate);
    ForEachComponent([](Component& component) { component.RunDueCalls(); });
    Tween::StepAll();
    ResumeRoutines(false);
    // Components that the updates, tweens or routines have added start here, in time for this
    // frame's late update.
    StartPending();
    RunHook(&Component::OnLateUpdate);

    RoutineRun::BeginEndOfFrame();
    ResumeRoutines(true);
    do {
        // The list is emptied before its actions run, so an action may queue another; the outer
        // loop runs that one in this same frame.
        for (const Action& action : std::exchange(endOfFrameActions, {}))
            Diagnostics::Contain(action);
        StartPending();
    } while (!endOfFrameActions.empty());
    FreeRetired();
}

void Loop::Post(Action action) {
    const std::scoped_lock lock(postedLock);
    posted.push_back(std::move(action));
}

void Loop::AtEndOfFrame(Action action) {
    endOfFrameActions.push_back(std::move(action));
}

Component* Loop::Construct(const Node& node, const std::type_info& type, Component* (*construct)()) {
    // The construct function takes no arguments, so the node and class name wait here for Adopt to
    // collect.
    construction = {node, TypeName(type)};
    try {
        std::unique_ptr<Component> component(construct());
        return components.emplace_back(std::move(component)).get();
    } catch (...) {
        Diagnostics::ReportException();
        return nullptr;
    }
}

void Loop::Adopt(Component& component) {
    if (!construction) throw std::logic_error("A component needs a node: use Instantiate or Node::AddComponent.");
    component.m_node = construction->node;
    component.m_className = construction->className;
    // Used up by one component, so that another made outside Construct throws instead of taking
    // this node.
    construction.reset();
}

void Loop::Awaken(Component& component) {
    Diagnostics::Contain([&] { component.OnCreate(); });
    // Until this is set, SyncActive won't treat the component as running, so OnEnable can't come
    // before OnCreate has ended.
    component.m_created = true;
    SyncActive(component);
}

void Loop::SyncActive(Component& component) {
    const bool active = !component.m_dying && component.IsActive();
    // An inactive or dying component loses its routines; one that is merely disabled keeps them.
    if (!active) component.StopAllRoutines();

    const bool running = active && component.m_enabled && component.m_created;
    // The new state is stored before the hook runs, so a hook that leads back here doesn't trigger
    // itself again.
    if (std::exchange(component.m_running, running) == running) return;
    Diagnostics::Contain([&] { running ? component.OnEnable() : component.OnDisable(); });
}

void Loop::Retire(const std::vector<Component*>& retiring) {
    std::vector<Component*> dying;
    // Skips duplicates and components already being retired, so OnDestroy runs once for each.
    for (Component* component : retiring)
        if (!std::exchange(component->m_dying, true)) dying.push_back(component);

    // In three passes, so that a hook can still reach the components that go with it.
    for (Component* component : dying)
        SyncActive(*component);
    for (Component* component : dying)
        Diagnostics::Contain([component] { component->OnDestroy(); });
    for (Component* component : dying) {
        component->CancelInvoke();
        component->MarkGone();
    }
}

void Loop::FreeRetired() {
    std::vector<std::unique_ptr<Component>> retired;
    for (auto& component : components)
        if (component->IsGone()) retired.push_back(std::move(component));
    // The emptied slots go before the retired components are destroyed on return. Don't call this
    // during ForEachComponent, whose count would then be too high.
    if (!retired.empty()) std::erase(components, nullptr);
}

void Loop::BroadcastFocus(bool hasFocus) {
    ForEachComponent([hasFocus](Component& component) {
        if (component.m_running) Diagnostics::Contain([&] { component.OnApplicationFocus(hasFocus); });
        // Tested again, because the focus hook may have disabled the component.
        if (component.m_running) Diagnostics::Contain([&] { component.OnApplicationPause(!hasFocus); });
    });
}

void Loop::BroadcastQuit() {
    RunHook(&Component::OnApplicationQuit);
}

std::vector<Component*> Loop::Components() {
    std::vector<Component*> live;
    for (const auto& component : components)
        if (!component->m_dying) live.push_back(component.get());
    return live;
}

void Loop::StartPending() {
    // What a start hook creates or shows starts in the same pass.
    for (bool again = true; std::exchange(again, false);) {
        ForEachComponent([&again](Component& component) {
            // Marked before the hook runs, so OnStart is tried once in a component's life, even if
            // it throws or the component is enabled again.
            if (!component.m_running || std::exchange(component.m_started, true)) return;
            Diagnostics::Contain([&] { component.OnStart(); });
            again = true;
        });
    }
}

void Loop::RunHook(void (Component::*hook)()) {
    ForEachComponent([hook](Component& component) {
        // Tested at each visit, so a component that an earlier hook in the pass has disabled is
        // passed over.
        if (component.m_running && component.m_started) Diagnostics::Contain([&] { (component.*hook)(); });
    });
}

void Loop::ResumeRoutines(bool endOfFrame) {
    ForEachComponent([endOfFrame](Component& component) { component.ResumeRoutines(endOfFrame); });
}
