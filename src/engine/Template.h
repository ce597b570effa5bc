#pragma once

#include "core/TypeName.h"
#include "engine/Node.h"

struct TemplateData;

/// A QML file, or a `Component { }` inside one, that can be built any number of times.
class Template {
public:
    Template() = default;
    explicit Template(std::shared_ptr<const TemplateData> data) : m_data(std::move(data)) {}

    /// The file of that name, in whichever folder it lies; empty when there is none.
    static Template Named(const std::string& name);

    /// For tests and tools. QtQuick, its layouts and the Brivana module are already imported.
    static Template FromSource(const std::string& qml);

    /// The same template with a starting value for one root property. For T see `Node::Get`.
    template <class T>
    Template With(std::string_view property, const T& value) const;

    /// With no parent the copy is a top-level object of the active scene. An empty template gives an empty node.
    Node Instantiate(const Node& parent, bool active = true) const;

    /// Starts building a copy for `parent` a few milliseconds in each coming frame, for the next `Instantiate` with
    /// that parent to take: a screen built behind a loading screen then costs no long frame. One at a time per template
    /// and parent; a copy that is still unfinished when it is wanted is finished at once.
    void Prepare(const Node& parent) const;
    /// As `Prepare`, `count` copies in all for whichever parents ask first: for a template that only fills its parent.
    void PrepareCopies(int count) const;
    /// A copy prepared for `parent`, or for any, is still being built.
    bool IsPreparing(const Node& parent = {}) const;

    /// Builds a copy and gives it its class.
    template <class T>
    Weak<T> Instantiate(const Node& parent, bool active = true) const {
        const Node node = Instantiate(parent, active);
        const Weak<T> component = node.AddComponent<T>();
        if (!component) node.DestroyNow();
        return component;
    }

    explicit operator bool() const;

    const TemplateData* Data() const { return m_data.get(); }

private:
    std::shared_ptr<const TemplateData> m_data;
};

/// As `Template::Named`, but a missing file is a fault.
Template RequireTemplate(const std::string& name);

/// Builds a class from the template named after it.
template <class T>
Weak<T> Instantiate(const Node& parent, bool active = true) {
    return RequireTemplate(TypeName<T>()).template Instantiate<T>(parent, active);
}
