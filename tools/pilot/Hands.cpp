/*
 * Builds Qt mouse and key events and delivers them with sendEvent, which runs the handlers before
 * it returns. Mouse events and Back go to the window, typed text straight to a field. Press, Move
 * and Release keep no state, so their order is up to the caller.
 */
#include "tools/pilot/Hands.h"

#include "engine/quick/NodeRecord.h"
#include "engine/quick/Surface.h"
#include "engine/world/Time.h"

#include <QCoreApplication>

namespace {

void SendMouse(QEvent::Type type, Vector2 point, Qt::MouseButtons held) {
    const QPointF position(point.x, point.y);
    // A move changes no button.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, position, position, position, button, held, Qt::NoModifier);
    // Milliseconds of the clock that Pilot::Wait goes by, 1.25 s becoming 1250, so a drag's speed
    // agrees with the waits between its events.
    event.setTimestamp(static_cast<quint64>(Time::RealElapsed() * 1000));
    QCoreApplication::sendEvent(&Surface::Window(), &event);
}

void SendKey(QObject* receiver, int key, const QString& text = {}) {
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(receiver, &event);
    }
}

} // namespace

void Hands::Press(Vector2 point) {
    SendMouse(QEvent::MouseButtonPress, point, Qt::LeftButton);
}

void Hands::Move(Vector2 point) {
    SendMouse(QEvent::MouseMove, point, Qt::LeftButton);
}

void Hands::Release(Vector2 point) {
    SendMouse(QEvent::MouseButtonRelease, point, Qt::NoButton);
}

void Hands::PressBack() {
    SendKey(&Surface::Window(), Qt::Key_Escape);
}

bool Hands::Type(const std::string& text) {
    // A window that is not shown never gets the keyboard, so the keys go straight to the field.
    QQuickItem* field = nullptr;
    ForEachItem(&Surface::World(), [&field](QQuickItem* item) {
        // The first visible field stands until one with focus replaces it; of several with focus
        // the last wins.
        if (item->inherits("QQuickTextInput") && item->isVisible() && (!field || item->hasFocus())) field = item;
    });
    if (!field) return false;
    // Goes by whole code points, so that a character outside the BMP arrives as one key and not as
    // two halves.
    for (const char32_t code : ToQt(text).toUcs4())
        SendKey(field, code == '\n' ? Qt::Key_Return : Qt::Key_unknown, QString::fromUcs4(&code, 1));
    return true;
}
