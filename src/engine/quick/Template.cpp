#include "engine/Template.h"

#include "engine/Diagnostics.h"
#include "engine/quick/NodeRecord.h"
#include "engine/quick/Surface.h"
#include "engine/quick/Variants.h"
#include "engine/world/Scenes.h"

#include <QFile>
#include <QQmlContext>
#include <QQmlIncubator>
#include <private/qquickrepeater_p.h>

namespace {

/// Where prepared copies grow: out of the scenes, so that no search finds them, and hidden.
QQuickItem& Nursery() {
    static QPointer<QQuickItem> nursery;
    if (!nursery) {
        nursery = new QQuickItem(Surface::Window().contentItem());
        nursery->setVisible(false);
    }
    return *nursery;
}

/// Rows that a repeater made over several frames come in the order in which they were finished, and a binding over
/// an item's children keeps the order that it saw last. A binding over `itemAt` ran when the count was first known,
/// before any row was made, and `itemAt` never tells it of them. Stacked in order and announced again, they are as
/// built at once.
void PutRowsInOrder(QQuickItem* root) {
    std::vector<QQuickRepeater*> repeaters;
    ForEachItem(root, [&](QQuickItem* item) {
        auto* rows = qobject_cast<QQuickRepeater*>(item);
        if (!rows) return;
        repeaters.push_back(rows);
        for (int index = 1; index < rows->count(); ++index)
            if (QQuickItem* row = rows->itemAt(index); row && rows->itemAt(index - 1))
                row->stackAfter(rows->itemAt(index - 1));
    });
    ForEachItem(root, [](QQuickItem* item) {
        if (!item->childItems().isEmpty()) emit item->childrenChanged();
    });
    for (QQuickRepeater* rows : repeaters)
        emit rows->countChanged();
}

/// A copy built a little in each frame, under a stand-in for its parent of the same size, so that its bindings find
/// what they will find there.
class Preparation : public QQmlIncubator {
public:
    /// With no parent, for any.
    Preparation(std::shared_ptr<const TemplateData> made, QQuickItem* parentItem)
        : QQmlIncubator(Asynchronous), data(std::move(made)), parent(parentItem), forAny(!parentItem) {
        holder->setParentItem(&Nursery());
        if (parentItem) holder->setSize(parentItem->size());
        setInitialProperties(data->properties);
    }
    ~Preparation() override {
        // A finished copy is the incubator's to hand over, not to delete; one that nobody took is ours.
        if (status() == Ready) delete object();
        clear();
    }

    bool IsOf(const TemplateData& wanted) const {
        return data.get() == &wanted || (data->component == wanted.component && data->properties == wanted.properties);
    }
    bool IsFor(const TemplateData& wanted, const QQuickItem* wantedParent) const {
        return IsOf(wanted) && (forAny || parent == wantedParent);
    }
    /// Its parent has gone.
    bool IsOrphan() const { return !forAny && !parent; }

    /// Finishes it at once if need be, and hands it to `newParent`. Null when it failed.
    QQuickItem* Take(QQuickItem* newParent, bool active) {
        if (isLoading()) forceCompletion();
        if (isError()) {
            for (const QQmlError& error : errors())
                Diagnostics::Report(error.toString().toStdString());
            return nullptr;
        }
        QObject* made = object();
        clear();
        auto* item = qobject_cast<QQuickItem*>(made);
        if (!item) {
            delete made;
            return nullptr;
        }
        PutRowsInOrder(item);
        if (!active) item->setVisible(false);
        item->setParent(newParent);
        item->setParentItem(newParent);
        return item;
    }

    const std::shared_ptr<const TemplateData> data;
    const QPointer<QQuickItem> parent;
    const bool forAny;

protected:
    void setInitialState(QObject* made) override {
        auto* item = qobject_cast<QQuickItem*>(made);
        if (!item) return;
        item->setParent(holder.get());
        item->setParentItem(holder.get());
        if (item->objectName().isEmpty()) item->setObjectName(ToQt(data->name));
    }

private:
    const std::unique_ptr<QQuickItem> holder = std::make_unique<QQuickItem>();
};

std::vector<std::unique_ptr<Preparation>> preparations;

QQmlContext* ContextOf(QQmlComponent& component) {
    return component.creationContext() ? component.creationContext() : Surface::Qml().rootContext();
}

/// A copy prepared for that parent, else one for any, moved there out of the nursery; null when there is none.
QQuickItem* TakePrepared(const TemplateData& data, QQuickItem* parent, bool active) {
    auto found = std::ranges::find_if(preparations,
                                      [&](const auto& made) { return made->IsFor(data, parent) && !made->forAny; });
    if (found == preparations.end())
        found = std::ranges::find_if(preparations, [&](const auto& made) { return made->IsFor(data, parent); });
    if (found == preparations.end()) return nullptr;
    const std::unique_ptr<Preparation> taken = std::move(*found);
    preparations.erase(found);
    return taken->Take(parent, active);
}

void StartPreparing(const std::shared_ptr<const TemplateData>& data, QQuickItem* parent) {
    std::erase_if(preparations, [](const auto& made) { return made->IsOrphan(); });
    data->component->create(*preparations.emplace_back(std::make_unique<Preparation>(data, parent)),
                            ContextOf(*data->component));
}

} // namespace

void DropPreparedCopies() {
    preparations.clear();
}

Template Template::Named(const std::string& name) {
    static std::map<std::string, Template> compiled;
    if (compiled[name]) return compiled[name];

    const QString path = ":/qml/Brivana/" + ToQt(name) + ".qml";
    if (!QFile::exists(path)) return {};
    auto* component = new QQmlComponent(&Surface::Qml(), QUrl("qrc" + path), &Surface::Qml());
    return compiled[name] = Template(std::make_shared<TemplateData>(component, name));
}

Template Template::FromSource(const std::string& qml) {
    auto* component = new QQmlComponent(&Surface::Qml(), &Surface::Qml());
    component->setData(QByteArray::fromStdString("import QtQuick; import QtQuick.Layouts; import Brivana; " + qml),
                       QUrl("qrc:/inline.qml"));
    return Template(std::make_shared<TemplateData>(component, "inline"));
}

Template RequireTemplate(const std::string& name) {
    const Template found = Template::Named(name);
    if (!found) Diagnostics::Report("There is no template " + name + ".qml. Put one beside the class.");
    return found;
}

Template::operator bool() const {
    return m_data && m_data->component;
}

void Template::Prepare(const Node& parent) const {
    QQuickItem* parentItem = ItemOf(parent ? parent : Scenes::ActiveRoot());
    if (!*this || !parentItem || !m_data->component->isReady()) return;
    const bool prepared = std::ranges::any_of(
        preparations, [&](const auto& made) { return made->IsFor(*m_data, parentItem) && !made->forAny; });
    if (!prepared) StartPreparing(m_data, parentItem);
}

void Template::PrepareCopies(int count) const {
    if (!*this || !m_data->component->isReady()) return;
    const auto prepared =
        std::ranges::count_if(preparations, [&](const auto& made) { return made->forAny && made->IsOf(*m_data); });
    for (auto copy = prepared; copy < count; ++copy)
        StartPreparing(m_data, nullptr);
}

bool Template::IsPreparing(const Node& parent) const {
    QQuickItem* parentItem = ItemOf(parent ? parent : Scenes::ActiveRoot());
    return *this && std::ranges::any_of(preparations, [&](const auto& made) {
        return made->IsFor(*m_data, parentItem) && made->isLoading();
    });
}

Node Template::Instantiate(const Node& parent, bool active) const {
    QQuickItem* parentItem = ItemOf(parent ? parent : Scenes::ActiveRoot());
    if (!*this || !parentItem) return {};

    if (QQuickItem* prepared = TakePrepared(*m_data, parentItem, active)) return NodeOf(prepared);

    QQmlComponent& component = *m_data->component;
    auto* item = component.isReady() ? qobject_cast<QQuickItem*>(component.beginCreate(ContextOf(component))) : nullptr;
    if (!item) {
        Diagnostics::Report("The template " + m_data->name +
                            " cannot be built: " + component.errorString().toStdString());
        return {};
    }

    // Before its bindings are first evaluated, so that they find their parent and nothing plays unseen.
    if (!active) item->setVisible(false);
    item->setParent(parentItem);
    item->setParentItem(parentItem);
    if (item->objectName().isEmpty()) item->setObjectName(ToQt(m_data->name));
    component.setInitialProperties(item, m_data->properties);
    component.completeCreate();
    if (component.isError()) Diagnostics::Report(component.errorString().toStdString());
    return NodeOf(item);
}
