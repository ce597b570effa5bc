import QtQuick
import QtQuick.Layouts
import Brivana

Touchable {
    id: root
    property alias text: label.text
    property alias picture: picture.source
    readonly property Item icon: picture
    readonly property Item badge: badge
    // Where there is no room beside the picture, the word goes under it.
    readonly property bool stacked: width < 250

    implicitWidth: 100
    pressedScale: 0.9
    Layout.fillWidth: true
    Layout.fillHeight: true

    Picture {
        id: picture
        size: root.stacked ? 92 : 102
        x: (root.width - width - (root.stacked ? 0 : label.width + 8)) / 2
        y: root.stacked ? -4 : (root.height - height) / 2
    }
    Title {
        id: label
        size: root.stacked ? 32 : 38
        lineSpacing: 0.9
        x: root.stacked ? (root.width - width) / 2 : picture.x + picture.width + 8
        y: root.stacked ? root.height - height - 6 : (root.height - height) / 2
    }
    Badge {
        id: badge
        visible: false
        implicitHeight: 54
        x: picture.x + picture.width - width + 18
        y: picture.y - 16
        Pulse on scale { running: badge.visible; to: 1.14 }
    }
}
