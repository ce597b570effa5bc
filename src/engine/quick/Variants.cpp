/*
 * Carries values between the engine's own types and the properties of QML items, which are found
 * by name at run time. Reading sends a property's variant through FromQt; writing, to a live item
 * or into a template's stored properties, goes through ToVariant. Signals and functions are looked
 * up in the item's meta-object, and a listener hangs on a SignalRelay that is a child of the item.
 * An empty node or template gives a default or does nothing, while a name that the item lacks
 * throws std::logic_error.
 */
#include "engine/quick/Variants.h"

#include "core/Json.h"
#include "engine/Diagnostics.h"
#include "engine/Template.h"
#include "engine/quick/NodeRecord.h"
#include "engine/quick/Surface.h"

#include <QJSValue>
#include <QJsonArray>
#include <QJsonDocument>
#include <QQmlListReference>
#include <QQmlProperty>

#include <stdexcept>

namespace {

template <class T>
constexpr bool isList = false;
template <class T>
constexpr bool isList<std::vector<T>> = true;

// A `var` property or a JavaScript array can arrive as a QJSValue, which would not match the type
// checks made on the variant afterwards.
QVariant Unwrap(const QVariant& value) {
    return value.metaType() == QMetaType::fromType<QJSValue>() ? value.value<QJSValue>().toVariant() : value;
}

// A QML list of objects reads as a QQmlListReference, so its objects are copied out one by one. A
// value that converts to no list gives an empty one.
QVariantList ToList(const QVariant& value) {
    if (value.metaType() != QMetaType::fromType<QQmlListReference>()) return value.value<QVariantList>();
    const auto objects = value.value<QQmlListReference>();
    QVariantList list;
    for (qsizetype index = 0; index < objects.count(); ++index)
        list.push_back(QVariant::fromValue(objects.at(index)));
    return list;
}

/// `item` gives a point its unit.
template <class T>
T FromQt(const QVariant& wrapped, const QQuickItem* item) {
    const QVariant value = Unwrap(wrapped);
    if constexpr (isList<T>) {
        T list;
        // Each element passes through FromQt in turn, so one that is itself a QJSValue is
        // unwrapped too.
        for (const QVariant& element : ToList(value))
            list.push_back(FromQt<typename T::value_type>(element, item));
        return list;
    } else if constexpr (std::is_same_v<T, std::string>) {
        return value.toString().toStdString();
    } else if constexpr (std::is_same_v<T, Color>) {
        const auto color = value.value<QColor>();
        return {color.redF(), color.greenF(), color.blueF(), color.alphaF()};
    } else if constexpr (std::is_same_v<T, Vector2>) {
        // The y axis is flipped, here and in ToVariant. If UnitOf gives 100, the point (200, 50)
        // becomes (2, -0.5).
        const QPointF point = value.toPointF() / UnitOf(item);
        return {static_cast<float>(point.x()), static_cast<float>(-point.y())};
    } else if constexpr (std::is_same_v<T, Sprite>) {
        return ToSprite(value);
    } else if constexpr (std::is_same_v<T, Node>) {
        return NodeOf(qobject_cast<QQuickItem*>(value.value<QObject*>()));
    } else if constexpr (std::is_same_v<T, Template>) {
        // A string is taken as a template's name, anything else as a component object, which gets
        // fresh data without name or properties.
        if (value.typeId() == QMetaType::QString) return RequireTemplate(value.toString().toStdString());
        return Template(std::make_shared<TemplateData>(qobject_cast<QQmlComponent*>(value.value<QObject*>())));
    } else if constexpr (std::is_same_v<T, Json>) {
        // The value travels as the only element of an array, since a QJsonDocument holds just an
        // array or an object at its top: 7 becomes the text [7], and [0] takes it out again.
        return ParseJson(QJsonDocument(QJsonArray{QJsonValue::fromVariant(value)}).toJson().toStdString())[0];
    } else {
        return value.value<T>();
    }
}

template <class T>
QVariant ToVariant(const T& value, const QQuickItem* item) {
    if constexpr (isList<T>) {
        QVariantList list;
        // The element type is spelled out because std::vector<bool> may hand out a proxy, for
        // which `auto` would pick the wrong T.
        for (const typename T::value_type& element : value)
            list.push_back(ToVariant(element, item));
        return list;
    } else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, Color>) {
        return ToQt(value);
    } else if constexpr (std::is_same_v<T, Vector2>) {
        return QPointF(value.x, -value.y) * UnitOf(item);
    } else if constexpr (std::is_same_v<T, Sprite>) {
        // An empty sprite goes out as an empty string, which ToSprite reads back as an empty
        // sprite.
        return value ? QVariant::fromValue(value) : QVariant(QString());
    } else if constexpr (std::is_same_v<T, Node>) {
        return QVariant::fromValue(ItemOf(value));
    } else if constexpr (std::is_same_v<T, Template>) {
        return QVariant::fromValue(value ? value.Data()->component.data() : nullptr);
    } else if constexpr (std::is_same_v<T, Json>) {
        return QJsonDocument::fromJson(QByteArray::fromStdString("[" + JsonText(value) + "]"))[0].toVariant();
    } else {
        return value;
    }
}

// Types defined in QML have class names such as Button_QMLTYPE_12; the cut at "_QML" leaves Button
// for the message.
[[noreturn]] void ThrowLacks(const QQuickItem* item, std::string_view what, std::string_view name) {
    const QString type = QString(item->metaObject()->className()).section("_QML", 0, 0);
    throw std::logic_error("A " + type.toStdString() + " has no " + std::string(what) + " \"" + std::string(name) +
                           "\". Bind the field to an item that has it.");
}

QQmlProperty PropertyOf(QQuickItem* item, std::string_view name) {
    const QQmlProperty property(item, ToQt(name));
    if (!property.isValid()) ThrowLacks(item, "property", name);
    return property;
}

QMetaMethod MethodOf(const QQuickItem* item, std::string_view name) {
    const QMetaObject* type = item->metaObject();
    // Searched from the end, because a derived type's methods come after its base's: what a QML
    // file declares is found before an inherited method of the same name. Parameters are not
    // compared.
    for (int index = type->methodCount() - 1; index >= 0; --index)
        if (type->method(index).name().toStdString() == name) return type->method(index);
    ThrowLacks(item, "signal or function", name);
}

} // namespace

Sprite ToSprite(const QVariant& source) {
    const QVariant value = Unwrap(source);
    if (value.metaType() == QMetaType::fromType<Sprite>()) return value.value<Sprite>();
    const QString name = value.toString();
    return name.isEmpty() ? Sprite() : Sprite::Named(name.toStdString());
}

// The cast relies on Node::On, which passes the item as the relay's parent.
void SignalRelay::Fire() {
    if (NodeOf(static_cast<QQuickItem*>(parent()))) Diagnostics::Contain(m_listener);
}

bool Node::Has(std::string_view property) const {
    return *this && QQmlProperty(m_record->item, ToQt(property)).isValid();
}

template <class T>
T Node::Get(std::string_view property) const {
    return *this ? FromQt<T>(PropertyOf(m_record->item, property).read(), m_record->item) : T();
}

template <class T>
void Node::Set(std::string_view property, const T& value) const {
    // PropertyOf has already thrown for a missing name, so a failed write means a read-only
    // property or a value that does not convert.
    if (*this && !PropertyOf(m_record->item, property).write(ToVariant(value, m_record->item)))
        ThrowLacks(m_record->item, "writable property of that type", property);
}

Disconnect Node::On(std::string_view signal, Action listener) const {
    if (!*this) return [] {};
    const QMetaMethod method = MethodOf(m_record->item, signal);
    const QPointer relay = new SignalRelay(m_record->item, std::move(listener));
    // Connected by index, as the signal is known only by name. Fire takes no parameters, so the
    // signal's arguments are dropped.
    QMetaObject::connect(m_record->item, method.methodIndex(), relay, relay->metaObject()->indexOfSlot("Fire()"));
    // The item deletes the relay as its child, after which the pointer is null and this does
    // nothing. Otherwise the disconnect silences the listener at once, while deleteLater keeps the
    // relay alive if it is just now firing.
    return [relay] {
        if (!relay) return;
        relay->parent()->disconnect(relay);
        relay->deleteLater();
    };
}

void Node::CallFunction(std::string_view function) const {
    if (*this) MethodOf(m_record->item, function).invoke(m_record->item, Qt::DirectConnection);
}

template <class T>
Template Template::With(std::string_view property, const T& value) const {
    if (!*this) return {};
    // Works on a copy, so the template it is called on, and others sharing its data, keep their
    // properties. Setting the same property again replaces the value.
    auto data = std::make_shared<TemplateData>(*m_data);
    data->properties[ToQt(property)] = ToVariant(value, nullptr);
    return Template(std::move(data));
}

// The template bodies are in this .cpp, so other files can link only against the types
// instantiated below. A new property type needs a line here, and its own branch in FromQt and
// ToVariant if QVariant does not convert it.
#define PROPERTY_TYPE(T)                                                                                               \
    template T Node::Get<T>(std::string_view) const;                                                                   \
    template void Node::Set<T>(std::string_view, const T&) const;                                                      \
    template Template Template::With<T>(std::string_view, const T&) const
#define PROPERTY_TYPE_AND_LIST(T)                                                                                      \
    PROPERTY_TYPE(T);                                                                                                  \
    PROPERTY_TYPE(std::vector<T>)
PROPERTY_TYPE_AND_LIST(bool);
PROPERTY_TYPE_AND_LIST(int);
PROPERTY_TYPE_AND_LIST(float);
PROPERTY_TYPE_AND_LIST(double);
PROPERTY_TYPE_AND_LIST(std::string);
PROPERTY_TYPE_AND_LIST(Color);
PROPERTY_TYPE_AND_LIST(Vector2);
PROPERTY_TYPE_AND_LIST(Sprite);
PROPERTY_TYPE_AND_LIST(Node);
PROPERTY_TYPE_AND_LIST(Template);
PROPERTY_TYPE(Json);
