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
