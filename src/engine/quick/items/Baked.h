#pragma once

#include "engine/quick/Surface.h"

/// Draws its children into one texture, which is drawn again only when they change. For layers that hold still
/// behind what moves: one quad then costs what a stack of them did.
class Baked : public TickedItem {
    Q_OBJECT

public:
    explicit Baked(QQuickItem* parent = nullptr) : TickedItem(parent) {}

protected:
    void componentComplete() override;
    void Tick(float seconds) override;

private:
    QObject* Layer() const;
};

/// What a baked layer shows in its place: a copy of the layer's texture. Mesa's software OpenGL samples a texture that
/// is drawn into some ten times as slowly as any other, which made each baked layer cost a tenth of a millisecond a
/// frame however small it was.
class BakedCopy : public QQuickItem {
    Q_OBJECT
    /// The layer's texture provider, which the layer sets.
    Q_PROPERTY(QObject* source MEMBER m_source NOTIFY sourceChanged)

public:
    explicit BakedCopy(QQuickItem* parent = nullptr);

signals:
    void sourceChanged();

private:
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData*) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

    QPointer<QObject> m_source;
};
