#pragma once

#include "engine/Sprite.h"

#include <QMetaType>
#include <QPointer>
#include <QQmlComponent>
#include <QVariantMap>

Q_DECLARE_METATYPE(Sprite)

struct TemplateData {
    QPointer<QQmlComponent> component;
    std::string name;
    QVariantMap properties;
};

/// For the host, before the QML engine goes: drops what `Template::Prepare` began and nothing took.
void DropPreparedCopies();

/// A picture as a template gives it: by name, or as a sprite handed over by code.
Sprite ToSprite(const QVariant& source);

/// Calls a listener from a signal that is known only by its name.
class SignalRelay : public QObject {
    Q_OBJECT

public:
    SignalRelay(QObject* sender, std::function<void()> listener) : QObject(sender), m_listener(std::move(listener)) {}

public slots:
    void Fire();

private:
    std::function<void()> m_listener;
};
