#pragma once

#include "core/Action.h"
#include "core/Color.h"
#include "core/Geometry.h"
#include "engine/Weak.h"

#include <memory>
#include <string>
#include <vector>

class Component;
struct NodeRecord;

/// Ends a subscription made with `Node::On`.
using Disconnect = Action;

/// A handle of an object in the scene: an item of a template, or an empty one made for a manager.
/// It tests false once the object is gone; then changes are ignored and reads give defaults.
class Node {
public:
    Node() = default;
    /// The item that the owner's template offers under this root property.
    Node(Component* owner, std::string_view field);
    explicit Node(std::shared_ptr<NodeRecord> record) : m_record(std::move(record)) {}

    /// An empty node as large as its parent. With no parent it is a top-level object of the active scene.
    static Node Create(const std::string& name, const Node& parent = {});

    explicit operator bool() const;
    bool operator==(const Node& other) const { return m_record == other.m_record || (!*this && !other); }

    // Life. "Active" is the item's `visible`.

    bool ActiveSelf() const;
    bool ActiveInHierarchy() const;
    void SetActive(bool active) const;
    /// Hides and shows, which restarts whatever plays on being shown.
    void Reactivate() const;
    /// Leaves its parent's `Children` now, and goes at the end of the frame.
    void Destroy() const;
    /// Runs the destruction hooks and empties the handles now. Safe from the node's own handlers and routines.
    void DestroyNow() const;

    // Tree. The name is the item's `objectName`.

    std::string Name() const;
    void SetName(const std::string& name) const;
    Node Parent() const;
    void SetParent(const Node& parent, bool keepWorldPosition = false) const;
    std::vector<Node> Children() const;
    int ChildCount() const { return static_cast<int>(Children().size()); }
    /// Empty when there is no such child.
    Node Child(int index) const;
    Node Find(std::string_view childName) const;
    int SiblingIndex() const;
    /// Re-orders drawing and layouts alike. The index is clamped.
    void SetSiblingIndex(int index) const;

    // Space, with y up. A node stands at its `transformOrigin`, by default its centre.
    // A node that code moves or sizes must not be held there by anchors or a layout.

    /// World units: the screen is 10 high and its centre is 0, for canvases and the stage alike.
    Vector2 Position() const;
    void SetPosition(Vector2 position) const;
    Rect WorldBounds() const;
    /// From the parent's centre: in canvas units, or world units on a `Stage`.
    Vector2 LocalPosition() const;
    void SetLocalPosition(Vector2 position) const;
    /// In the units of `LocalPosition`.
    Vector2 Size() const;
    void SetWidth(float width) const;
    void SetHeight(float height) const;
    void SetSize(Vector2 size) const;
    Vector2 Scale() const;
    void SetScale(float scale) const { SetScale({scale, scale}); }
    /// A negative factor mirrors.
    void SetScale(Vector2 scale) const;
    /// Degrees counter-clockwise, never wrapped.
    float Rotation() const;
    void SetRotation(float degrees) const;
    /// Degrees about the x and y axes: edge-on at 90, mirrored at 180.
    Vector2 Flip() const;
    void SetFlip(Vector2 degrees) const;
    /// Layouts settle once a frame; this settles them now, for code that must measure.
    void RebuildLayout() const;

    // Look and input. Each of these holds for the whole subtree.

    float Alpha() const;
    void SetAlpha(float alpha) const;
    /// Controls that are not interactable still stop taps from reaching what lies behind.
    bool Interactable() const;
    void SetInteractable(bool interactable) const;
    /// When false, taps pass through.
    void SetBlocksInput(bool blocks) const;
    /// Multiplies the colours of the pictures, labels and slabs.
    void SetShade(Color shade, bool withChildren = true) const;
    /// Draws the subtree, unclipped and where it is, at one of the `Layers` orders. It keeps its place in the tree.
    void Lift(int sortingOrder, bool tappable = true) const;
    void Drop() const;
    bool IsLifted() const;

    // The template's own properties, signals and functions. A name that it lacks throws.
    // T is bool, int, float, double, std::string, Color, Vector2, Sprite, Node, Template, Json or a vector of one.

    bool Has(std::string_view property) const;
    template <class T>
    T Get(std::string_view property) const;
    template <class T>
    void Set(std::string_view property, const T& value) const;
    void Set(std::string_view property, const char* text) const { Set(property, std::string(text)); }
    /// Listeners run in the order they were added. Guard one that can outlive what it uses.
    Disconnect On(std::string_view signal, Action listener) const;
    void CallFunction(std::string_view function) const;

    // Components. Searches include this node and hidden ones.

    /// The component is built against this node's properties, then its `OnCreate` runs.
    template <class T>
    Weak<T> AddComponent() const {
        return static_cast<T*>(Attach(typeid(T), []() -> Component* { return new T(); }));
    }
    template <class T>
    Weak<T> GetComponent() const {
        return First(Only<T>(Components(false)));
    }
    template <class T>
    Weak<T> GetOrAddComponent() const {
        const Weak<T> existing = GetComponent<T>();
        return existing ? existing : AddComponent<T>();
    }
    template <class T>
    std::vector<Weak<T>> GetComponentsInChildren() const {
        return Only<T>(Components(true));
    }
    template <class T>
    Weak<T> GetComponentInChildren() const {
        return First(GetComponentsInChildren<T>());
    }
    template <class T>
    Weak<T> GetComponentInParent() const {
        const Weak<T> own = GetComponent<T>();
        return own || !*this ? own : Parent().GetComponentInParent<T>();
    }
    std::vector<Component*> Components(bool withDescendants) const;

    NodeRecord* Record() const { return m_record.get(); }

private:
    Component* Attach(const std::type_info& type, Component* (*construct)()) const;

    template <class T>
    static std::vector<Weak<T>> Only(const std::vector<Component*>& components) {
        std::vector<Weak<T>> found;
        for (Component* component : components)
            if (T* match = dynamic_cast<T*>(component)) found.emplace_back(match);
        return found;
    }
    template <class T>
    static Weak<T> First(const std::vector<Weak<T>>& found) {
        return found.empty() ? Weak<T>() : found.front();
    }

    std::shared_ptr<NodeRecord> m_record;
};

/// Shows or hides every node of a list.
template <std::derived_from<Node> Widget>
void SetActive(const std::vector<Widget>& nodes, bool active) {
    for (const Node& node : nodes)
        node.SetActive(active);
}
