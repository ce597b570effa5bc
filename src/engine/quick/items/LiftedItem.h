#pragma once

#include <QPointer>
#include <QQuickItem>

class Pressable;
class QQuickShaderEffectSource;

/// Shows an item among the canvases, at an order of its own, while the item itself stays in its tree undrawn.
/// Taps on the copy go to the controls in the original.
class LiftedItem : public QQuickItem {
    Q_OBJECT

public:
    explicit LiftedItem(QQuickItem* original);
    ~LiftedItem() override;

    /// Gives the drawing back to the original and deletes this.
    void Release();
    Pressable* ControlAt(QPointF scenePosition) const;

    /// Once a frame, after everything has moved.
    static void FollowAll();
    /// Whether the item is drawn as part of a lifted one.
    static bool IsWithinLift(const QQuickItem* item);

private:
    void Follow();
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent*) override { EndTap(true); }
    void mouseUngrabEvent() override { EndTap(false); }
    void EndTap(bool completed);

    QPointer<QQuickItem> m_original;
    QQuickShaderEffectSource* m_copy;
    class Placement* m_placement;
    QPointer<Pressable> m_held;
};
