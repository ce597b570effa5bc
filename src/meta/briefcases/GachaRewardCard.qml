import QtQuick
import Brivana

// A picture over its name. Hiding the picture hides the card.
Item {
    id: root
    property alias picture: picture.source
    property alias text: label.text
    readonly property Item image: picture
    readonly property Item label: label
    property real size: 540

    width: picture.visible ? size : 0
    height: size * 1.25

    Card {
        visible: picture.visible
        rim: Style.gold
        anchors { fill: parent; leftMargin: root.size * 0.04; rightMargin: root.size * 0.04 }

        Rays { size: root.size * 0.9; y: root.size * 0.03; anchors.horizontalCenter: parent.horizontalCenter }
        Title {
            id: label
            wrap: true
            size: Math.max(40, root.size * 0.11)
            height: root.size * 0.3
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: root.size * 0.04 }
        }
    }
    Picture { id: picture; size: root.size * 0.68; x: root.size * 0.16; y: root.size * 0.14 }
}
