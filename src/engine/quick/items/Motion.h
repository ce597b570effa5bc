#pragma once

#include "engine/quick/Surface.h"

#include <QQmlListProperty>

class QAbstractAnimationJob;

/// Plays one of its `Clip`s at a time, in game time and at any speed. Code drives it through an `Animator`.
///
///     Motion {
///         id: motion
///         initial: "Open"
///         Clip {
///             name: "Open"; next: "Idle"
///             NumberAnimation { target: box; property: "scale"; from: 0; to: 1; duration: 400 }
///             ScriptAction { script: motion.raise("OnAnimationEnded") }
///         }
///     }
class Motion : public TickedItem {
    Q_OBJECT
    Q_PROPERTY(QQmlListProperty<QObject> clips READ Clips)
    Q_CLASSINFO("DefaultProperty", "clips")
    /// Plays from its start whenever the motion is shown.
    Q_PROPERTY(QString initial MEMBER m_initial)
    Q_PROPERTY(QString current MEMBER m_current NOTIFY entered)
    Q_PROPERTY(qreal speed MEMBER m_speed)
    Q_PROPERTY(bool paused MEMBER m_paused)
    /// Set by code. A flag is 0 or 1.
    Q_PROPERTY(QVariantMap parameters MEMBER m_parameters NOTIFY parametersChanged)
    Q_PROPERTY(QString event MEMBER m_event NOTIFY raised)

public:
    explicit Motion(QQuickItem* parent = nullptr);
    ~Motion() override;

    QQmlListProperty<QObject> Clips() { return {this, &m_clips}; }
    void SetParameter(const QString& name, int value);

    Q_INVOKABLE void play(const QString& clip, qreal normalizedTime = 0);
    /// Calls the code that listens for this event.
    Q_INVOKABLE void raise(const QString& event);

signals:
    void entered();
    void raised();
    void parametersChanged();

private:
    void componentComplete() override;
    void Tick(float seconds) override;
    void Restart();
    QObject* ClipNamed(const QString& name) const;

    QList<QObject*> m_clips;
    QString m_initial;
    QString m_current;
    qreal m_speed = 1;
    bool m_paused = false;
    QVariantMap m_parameters;
    QString m_event;

    /// Shared, because a script in a clip may start another while this one is being advanced.
    std::shared_ptr<QAbstractAnimationJob> m_job;
    qreal m_milliseconds = 0;
    QStringList m_raised;
};
