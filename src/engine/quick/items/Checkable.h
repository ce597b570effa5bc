#pragma once

#include "engine/quick/items/Pressable.h"

#include <QPointer>

class Checkable;

/// At most one member is on, and a tap cannot switch that one off.
class ToggleGroup : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    QPointer<Checkable> current;
};

/// A control that a tap switches on and off.
class Checkable : public Pressable {
    Q_OBJECT
    Q_PROPERTY(bool checked READ IsChecked WRITE SetChecked NOTIFY checkedChanged)
    Q_PROPERTY(ToggleGroup* group MEMBER m_group)

public:
    explicit Checkable(QQuickItem* parent = nullptr);

    bool IsChecked() const { return m_checked; }
    void SetChecked(bool checked);

signals:
    void checkedChanged();
    /// For code: as `checkedChanged`, but silent about a change made by its own listener.
    void toggled();

private:
    void componentComplete() override;

    ToggleGroup* m_group = nullptr;
    bool m_checked = false;
    bool m_notifying = false;
};
