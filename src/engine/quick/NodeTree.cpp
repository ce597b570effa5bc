/*
 * Keeps the map from Qt items to the shared records behind `Node`, and builds, searches, reorders
 * and destroys the item tree. `NodeOf` makes a record on first use; the handles to an item share
 * it, so clearing its `item` empties them all at once. Destruction goes in steps: `Destroy` waits
 * for the end of the frame, `DestroyNow` retires the components and empties the records, and
 * `DeleteDestroyedItems` deletes the items between frames. Only that deletion removes the map
 * entries, through `Forget`.
 */
#include "engine/Component.h"
#include "engine/Loop.h"
#include "engine/quick/NodeRecord.h"
#include "engine/quick/items/LiftedItem.h"
#include "engine/world/Scenes.h"

#include <QCoreApplication>
#include <private/qqmldata_p.h>
#include <private/qquickitem_p.h>

#include <unordered_map>

namespace {

// A record stays here until its item is deleted. For an item that is destroyed but not yet
// deleted, `NodeOf` therefore finds the emptied record and returns an empty node.
std::unordered_map<QQuickItem*, std::shared_ptr<NodeRecord>> records;
std::vector<QPointer<QQuickItem>> destroyedItems;

/// Qt reports a change of visibility in the middle of its own walk over the tree. Hooks may change that tree, so
/// during an engine call they wait here until Qt has finished.
std::vector<Weak<Component>>* heldChanges = nullptr;

void ChangeVisibility(const auto& change) {
    std::vector<Weak<Component>> changed;
    auto* outer = std::exchange(heldChanges, &changed);
    change();
    // Restored before the hooks run, so that changes they cause are not added to `changed` while
    // the loop below goes through it.
    heldChanges = outer;
    // The references are weak because an earlier hook may have destroyed a later component.
    for (const Weak<Component>& component : changed)
        if (component) Loop::SyncActive(*component);
}

void OnVisibleChanged(const Weak<Component>& component) {
    if (!component) return;
    if (heldChanges)
        heldChanges->push_back(component);
    else
        Loop::SyncActive(*component);
}

/// For items that Qt deletes by itself, such as the rows of a list.
void Forget(QQuickItem* item) {
    // Qt emits `destroyed` from the base destructor, so the pointer serves only as a key here. The
    // extracted entry keeps the record alive until the components are retired.
    const auto entry = records.extract(item);
    entry.mapped()->item = nullptr;
    Loop::Retire(std::exchange(entry.mapped()->components, {}));
}

// `Children` leaves the others out, so they have no sibling index, but `ForEachItem` still visits
// them.
bool IsContent(QQuickItem* item) {
    return !item->inherits("QQuickRepeater") && !item->inherits("Motion") && !item->inherits("LiftedItem");
}

} // namespace

Node NodeOf(QQuickItem* item) {
    if (!item) return {};
    auto& record = records[item];
    if (!record) {
        record = std::make_shared<NodeRecord>(item);
        // Connected once for each record, since `Forget` relies on finding an entry to extract.
        QObject::connect(item, &QObject::destroyed, [item] { Forget(item); });
    }
    return Node(record);
}

void ForEachItem(QQuickItem* root, const std::function<void(QQuickItem*)>& visit) {
    if (!root) return;
    visit(root);
    for (QQuickItem* child : root->childItems())
        ForEachItem(child, visit);
}

Node Node::Create(const std::string& name, const Node& parent) {
    QQuickItem* parentItem = ItemOf(parent ? parent : Scenes::ActiveRoot());
    if (!parentItem) return {};
    auto* item = new QQuickItem(parentItem);
    item->setObjectName(ToQt(name));
    // A new node covers its parent and follows its size. With `item` as the context, the
    // connections end when it is deleted.
    const auto fit = [item, parentItem] { item->setSize(parentItem->size()); };
    QObject::connect(parentItem, &QQuickItem::widthChanged, item, fit);
    QObject::connect(parentItem, &QQuickItem::heightChanged, item, fit);
    fit();
    return NodeOf(item);
}

Node::operator bool() const {
    return ItemOf(*this);
}

bool Node::ActiveSelf() const {
    // This is the item's own flag, while `isVisible` also depends on its ancestors: a shown child
    // of a hidden parent is active itself, but not in the hierarchy.
    return *this && QQuickItemPrivate::get(m_record->item)->explicitVisible;
}

bool Node::ActiveInHierarchy() const {
    return *this && m_record->item->isVisible();
}

void Node::SetActive(bool active) const {
    if (*this) ChangeVisibility([&] { m_record->item->setVisible(active); });
}

void Node::Reactivate() const {
    // Two separate changes, so that the components are synced while hidden. In a single one they
    // would be synced only after the item is shown again.
    SetActive(false);
    SetActive(true);
}

void Node::Destroy() const {
    // The flag makes a second call do nothing, and `Children` skips the node from now on, although
    // its item lives until the end of the frame.
    if (*this && !std::exchange(m_record->doomed, true)) Loop::AtEndOfFrame([node = *this] { node.DestroyNow(); });
}

void Node::DestroyNow() const {
    const Node self = *this; // A hook may reassign the handle that this was called on.
    const QPointer<QQuickItem> root = ItemOf(self);
    if (!root) return;
    self.m_record->doomed = true;
    // Again and again, because a hook may build something more below this node.
    for (auto left = self.Components(true); !left.empty(); left = self.Components(true)) {
        // Taken out of the records before retiring, so that the next round finds only components
        // added meanwhile and the loop can end.
        for (Component* component : left)
            std::erase(component->GetNode().m_record->components, component);
        Loop::Retire(left);
    }
    // A hook may have destroyed this node in a nested call, which then did the rest.
    if (!self) return;

    ForEachItem(root, [](QQuickItem* item) {
        // Looked up without `NodeOf`, which would make records for items that never had one.
        const auto record = records.find(item);
        if (record == records.end()) return;
        // This has to come before `item` is cleared, because `Drop` does nothing on an empty node.
        Node(record->second).Drop();
        record->second->item = nullptr;
    });
    root->setVisible(false);
    destroyedItems.push_back(root); // One of its own signals may be on the stack.
}

void DeleteDestroyedItems() {
    // The list is emptied first, so items queued during these deletions wait for the next call. A
    // pointer is null if its item went with one deleted earlier.
    for (const QPointer<QQuickItem>& item : std::exchange(destroyedItems, {})) {
        if (!item) continue;
        QQmlData::markAsDeleted(item); // Or its bindings would run once more, and find no parent.
        delete item;
    }
    // Carries out pending `deleteLater` requests here instead of leaving them to the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

std::string Node::Name() const {
    return *this ? m_record->item->objectName().toStdString() : "";
}

void Node::SetName(const std::string& name) const {
    if (*this) m_record->item->setObjectName(ToQt(name));
}

Node Node::Parent() const {
    return *this ? NodeOf(m_record->item->parentItem()) : Node();
}

void Node::SetParent(const Node& parent, bool keepWorldPosition) const {
    QQuickItem* parentItem = ItemOf(parent ? parent : Scenes::ActiveRoot());
    if (!*this || !parentItem) return;
    // Must be read before the move, which changes it.
    const Vector2 position = Position();
    // The `QObject` parent owns the item and has to change too, or the item would be deleted with
    // its old parent.
    m_record->item->setParent(parentItem);
    ChangeVisibility([&] { m_record->item->setParentItem(parentItem); });
    if (keepWorldPosition) SetPosition(position);
}

std::vector<Node> Node::Children() const {
    std::vector<Node> children;
    if (!*this) return children;
    for (QQuickItem* item : m_record->item->childItems())
        if (const Node child = IsContent(item) ? NodeOf(item) : Node(); child && !child.m_record->doomed)
            children.push_back(child);
    return children;
}

Node Node::Child(int index) const {
    const auto children = Children();
    return index >= 0 && std::cmp_less(index, children.size()) ? children[index] : Node();
}

Node Node::Find(std::string_view childName) const {
    for (const Node& child : Children())
        if (child.Name() == childName) return child;
    return {};
}

int Node::SiblingIndex() const {
    const auto siblings = Parent().Children();
    // Gives the number of siblings when the node is not among them, as when it is doomed.
    return static_cast<int>(std::ranges::find(siblings, *this) - siblings.begin());
}

void Node::SetSiblingIndex(int index) const {
    auto others = Parent().Children();
    // With the node itself removed, `others[index]` is the one that must come after it. Moving D
    // to 1 in A B C D leaves A B C, and stacking before B gives A D B C. A negative index means
    // first, one past the end means last. An empty node has no siblings and returns below, before
    // its record is used.
    std::erase(others, *this);
    if (others.empty()) return;
    if (std::cmp_less(index, others.size()))
        m_record->item->stackBefore(ItemOf(others[std::max(index, 0)]));
    else
        m_record->item->stackAfter(ItemOf(others.back()));
}

std::vector<Component*> Node::Components(bool withDescendants) const {
    if (!*this) return {};
    if (!withDescendants) return m_record->components;
    std::vector<Component*> found;
    ForEachItem(m_record->item, [&found](QQuickItem* item) {
        if (const auto record = records.find(item); record != records.end())
            found.insert(found.end(), record->second->components.begin(), record->second->components.end());
    });
    return found;
}

Component* Node::Attach(const std::type_info& type, Component* (*construct)()) const {
    Component* component = *this ? Loop::Construct(*this, type, construct) : nullptr;
    if (!component) return nullptr;
    // Listed and connected before `Awaken`, so that its hooks already find the component on the
    // node.
    m_record->components.push_back(component);
    QObject::connect(m_record->item, &QQuickItem::visibleChanged, [weak = Weak(component)] { OnVisibleChanged(weak); });
    Loop::Awaken(*component);
    return component;
}
