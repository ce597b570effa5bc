#pragma once

#include "engine/Node.h"
#include "engine/Routine.h"
#include "engine/Sprite.h"
#include "engine/Template.h"

/// A root property of a template, on its way to the member that it initialises.
class TemplateField {
public:
    TemplateField(const Component& owner, std::string_view name);

    template <class T>
    operator T() const {
        return Read(std::type_identity<T>());
    }

private:
    template <class T>
    T Read(std::type_identity<T>) const {
        if constexpr (std::derived_from<T, Node>)
            return T(m_node.Get<Node>(m_name));
        else
            return m_node.Get<T>(m_name);
    }
    template <class T>
    Weak<T> Read(std::type_identity<Weak<T>>) const {
        return m_node.Get<Node>(m_name).GetOrAddComponent<T>();
    }
    template <std::derived_from<Node> T>
    std::vector<T> Read(std::type_identity<std::vector<T>>) const {
        const auto nodes = m_node.Get<std::vector<Node>>(m_name);
        return std::vector<T>(nodes.begin(), nodes.end());
    }
    template <class T>
    std::vector<Weak<T>> Read(std::type_identity<std::vector<Weak<T>>>) const {
        std::vector<Weak<T>> components;
        for (const Node& node : m_node.Get<std::vector<Node>>(m_name))
            components.push_back(node.GetOrAddComponent<T>());
        return components;
    }

    Node m_node;
    std::string m_name;
};

/// Behaviour attached to a node. Make one with `Instantiate` or `Node::AddComponent`; it lives as long as its node.
class Component : public Tracked {
public:
    Component();
    ~Component() override;

    const Node& GetNode() const { return m_node; }
    const std::string& ClassName() const { return m_className; }

    /// Whether the node and all its ancestors are shown.
    bool IsActive() const { return m_node.ActiveInHierarchy(); }
    void SetActive(bool active) { m_node.SetActive(active); }

    /// A disabled component gets no updates; its routines go on.
    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled);

    /// Runs the routine to its first wait before returning. It ends when this component is hidden or destroyed, and
    /// on a hidden component it does not run at all.
    RoutineHandle StartRoutine(Routine routine);
    /// For a lambda that is a routine: its captures are kept alive.
    template <std::invocable Lambda>
    RoutineHandle StartRoutine(Lambda lambda) {
        return StartRoutine(Routine::From(std::move(lambda)));
    }
    void StopAllRoutines();

    /// A call after `delay` seconds of game time. Unlike a routine it survives hiding and `StopAllRoutines`.
    void Invoke(std::string name, float delay, Action call);
    void InvokeRepeating(std::string name, float delay, float interval, Action call);
    /// Without a name, all of them.
    void CancelInvoke(std::string_view name = {});
    bool IsInvoking(std::string_view name) const;

protected:
    /// Initialises a member from the template's root property of that name (its first letter in lower case):
    ///
    ///     float m_maxSize = Field("m_maxSize");                          a tuning value, Color, Sprite or Template
    ///     std::vector<Label> m_rows = Field("m_rows");                   a list of values, widgets or components
    ///     Weak<PrizingDisplay> rewardDisplay = Field("rewardDisplay");   gives that item its class
    ///
    /// To only forward-declare the class of such a member, define the owner's constructor in its .cpp file.
    TemplateField Field(std::string_view name) const { return {*this, name}; }

    /// Inside instantiation, shown or not, after the components among the fields have had theirs.
    virtual void OnCreate() {}
    /// At once whenever the component becomes both enabled and active, or stops being so; ancestors count.
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// Once, before the first frame in which it is active, and after the code that made it has returned.
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    /// Every `Time::fixedDelta` seconds of game time.
    virtual void OnFixedUpdate() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Loop;

    struct DelayedCall {
        std::string name;
        double due;
        std::optional<float> interval;
        Action call;
        uint64_t frameMade;
        bool cancelled = false;
    };

    void RunDueCalls();
    void ResumeRoutines(bool endOfFrame);

    Node m_node;
    std::string m_className;
    std::vector<std::shared_ptr<RoutineRun>> m_routines;
    std::vector<std::shared_ptr<DelayedCall>> m_calls;
    bool m_enabled = true;
    bool m_created = false;
    bool m_running = false;
    bool m_started = false;
    bool m_dying = false;
};
