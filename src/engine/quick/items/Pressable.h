#pragma once

#include <QPointer>
#include <QQuickItem>

/// The base of every control. It draws nothing, and no tap passes through it.
class Pressable : public QQuickItem {
    Q_OBJECT
    /// What the pilot and a screen reader call it. By default the pilot goes by the labels inside.
    Q_PROPERTY(QString caption MEMBER m_caption NOTIFY captionChanged)
    Q_PROPERTY(bool interactable MEMBER m_interactable NOTIFY interactableChanged)
    Q_PROPERTY(bool pressed MEMBER m_pressed NOTIFY pressedChanged)
    /// Only stops taps, as a scrim does; it is no control.
    Q_PROPERTY(bool blocker READ IsBlocker WRITE SetBlocker)

public:
    explicit Pressable(QQuickItem* parent = nullptr);

    /// The item's own switch, which any item can be given.
    static bool IsInteractable(const QQuickItem* item);
    /// Whether a tap would count: it is a control, it has settled in view, and neither it nor anything above it is
    /// switched off.
    bool IsUsable() const;
    /// A finger comes down where the player saw something a moment before, so a control that has only just come into
    /// view, as a screen opens or changes under the finger, takes no press: it was meant for what was there.
    bool HasSettled() const;
    bool IsBlocker() const { return m_blocker; }
    void SetBlocker(bool blocker);

    /// The top-most item at a point of the window, among `root` and its descendants, that takes taps.
    static QQuickItem* ReceiverAt(QQuickItem* root, QPointF scenePosition);

    // The steps of a tap, for the mouse handlers here and for a lifted copy. A tap counts only where nothing came
    // over the control between its press and its release.
    void Press(QPointF scenePosition);
    void Move(QPointF scenePosition);
    void Release(bool completed);

signals:
    void clicked();
    void pressStarted();
    void pressEnded();
    void exited();
    void captionChanged();
    void interactableChanged();
    void pressedChanged();

private:
    void mousePressEvent(QMouseEvent* event) override { Press(event->scenePosition()); }
    void mouseDoubleClickEvent(QMouseEvent*) override {}
    void mouseMoveEvent(QMouseEvent* event) override { Move(event->scenePosition()); }
    void mouseReleaseEvent(QMouseEvent*) override { Release(true); }
    void mouseUngrabEvent() override { Release(false); }
    void wheelEvent(QWheelEvent* event) override { event->setAccepted(m_blocker); }
    void SetPressed(bool pressed);
    /// What a tap at that point of the window reaches, which is this control unless something covers it.
    QQuickItem* TopReceiverAt(QPointF scenePosition) const;

    /// Longer than the quickest a player reacts to what appears, counted from the first faint frames of a fade.
    static constexpr double settleSeconds = 0.3;

    QString m_caption;
    bool m_interactable = true;
    bool m_pressed = false;
    bool m_held = false;
    bool m_blocker = false;
    /// Unscaled time.
    double m_shownAt;
    QPointF m_pressedAt;
    /// What a tap at that point reached as the press began.
    QPointer<QQuickItem> m_receiverAtPress;
};
