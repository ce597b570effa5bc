#include "engine/Template.h"

#include "engine/Diagnostics.h"
#include "engine/quick/NodeRecord.h"
#include "engine/quick/Surface.h"
#include "engine/quick/Variants.h"
#include "engine/world/Scenes.h"

#include <QFile>
#include <QQmlContext>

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

Node Template::Instantiate(const Node& parent, bool active) const {
    QQuickItem* parentItem = ItemOf(parent ? parent : Scenes::ActiveRoot());
    if (!*this || !parentItem) return {};

    QQmlComponent& component = *m_data->component;
    QQmlContext* context = component.creationContext() ? component.creationContext() : Surface::Qml().rootContext();
    auto* item = component.isReady() ? qobject_cast<QQuickItem*>(component.beginCreate(context)) : nullptr;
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
