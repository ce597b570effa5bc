#pragma once

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

/// The Qt objects behind the running `Host`.
namespace Surface {

QQuickWindow& Window();
QQmlEngine& Qml();
/// The item that all scenes hang under, measured in canvas units.
QQuickItem& World();

/// Texture pixels to a canvas unit, for what is painted at run time.
qreal RasterScale();
/// Settles the layouts.
void Polish();
/// What the window shows, whether or not it is on a display.
QImage Grab();
/// One drawing of the window, with every texture that it shows painted.
QImage GrabPainted();

} // namespace Surface

/// An item that the host moves on once a frame, in game time, while it is shown.
class TickedItem : public QQuickItem {
public:
    explicit TickedItem(QQuickItem* parent);
    ~TickedItem() override;

    static void TickAll(float seconds);

protected:
    virtual void Tick(float seconds) = 0;
};
