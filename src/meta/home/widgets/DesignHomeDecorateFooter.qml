import QtQuick
import Brivana

DesignHomeBar {
    property alias m_noSelectedObject: hint
    property alias m_item: first
    property alias m_openAnimator: motion
    property alias submitButton: submit
    property alias tray: items

    Title { id: hint; text: "Tap a + to choose furniture for that spot"; size: 64; anchors.fill: shelf }
    Body {
        visible: !hint.visible && items.visibleChildren.length === 0
        text: "You have none of these yet. Spin the slots or open a briefcase!"
        size: 48; color: Style.lilac
        anchors.fill: shelf
    }
    Scroller {
        id: shelf
        visible: !hint.visible
        horizontal: true
        anchors { fill: parent; margins: 8; leftMargin: 30; rightMargin: submit.width + 80 }

        // A tray that does not fill the shelf stands in its middle, not at its left.
        Row { id: items; x: Math.max(10, (shelf.width - width) / 2); y: 20; spacing: 24; DesignHomeDecorateItem { id: first } }
    }
    PushButton {
        id: submit
        text: "SUBMIT"; width: 420
        anchors { right: parent.right; margins: 40; verticalCenter: parent.verticalCenter }
    }
    Motion {
        id: motion
        Clip {
            name: "Open"
            PropertyAction { target: shelf; property: "contentX"; value: 0 }
            NumberAnimation {
                target: items; property: "y"; from: 160; to: 20; duration: 260
                easing.type: Easing.OutBack
            }
        }
    }
}
