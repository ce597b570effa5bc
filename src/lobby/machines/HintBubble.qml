import QtQuick
import Brivana

// A few words that point at what lies below them. A tap is meant to put them away.
Touchable {
    id: root
    property alias text: label.text

    caption: text
    width: label.implicitWidth + 80
    height: 120
    transformOrigin: Item.Bottom

    NumberAnimation on scale { running: root.visible; from: 0.5; to: 1; duration: 260; easing.type: Easing.OutBack }

    Slab { anchors.fill: parent; radius: 40; tint: "white"; rimWidth: 0; lip: 0; gloss: 0; shadow: 24 }
    Rectangle {
        width: 46
        height: 46
        rotation: 45
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.bottom }
    }
    Rectangle { anchors.fill: parent; radius: 40 }
    Label { id: label; family: Style.displayFont; size: 52; color: Style.plum; anchors.centerIn: parent }
}
