import QtQuick
import Brivana

Popup {
    property alias m_level: level
    property alias m_collectButton: collect
    property alias m_messageText: collect

    title: "MYSTERY GIFT"
    festive: true

    Spotlight {
        picture: "icons/gift"
        size: 560

        Picture {
            source: "levels/star"
            x: 370; y: 320; size: 270
            Title { id: level; size: 96; width: 150; anchors { centerIn: parent; verticalCenterOffset: 10 } }
        }
    }
    Body { text: "A surprise for reaching a new level!"; color: Style.cream }
    PushButton { id: collect; implicitWidth: 680; Pulse on scale { running: collect.visible } }
}
