import QtQuick
import Brivana

// Lets an ordinary mouse wheel move a list that scrolls sideways.
WheelHandler {
    required property Flickable view

    onWheel: event => {
        if (view.interactive)
            view.contentX = view.originX + Math.max(0, Math.min(view.contentWidth - view.width,
                                                                view.contentX - view.originX - 2 * event.angleDelta.y))
    }
}
