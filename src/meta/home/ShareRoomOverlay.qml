import QtQuick
import QtQuick.Layouts
import Brivana

Popup {
    property alias roomPreview: preview
    property alias okayButton: okay

    title: "SHOW OFF YOUR ROOM"
    closable: true
    panelWidth: 1640

    Card {
        tint: Style.cream
        rim: "white"
        implicitHeight: 720
        Layout.fillWidth: true

        Picture { id: preview; mode: Picture.Cover; radius: 20; anchors { fill: parent; margins: 20 } }
    }
    PushButton { id: okay; text: "SHARE IT"; picture: "meta/share"; implicitWidth: 560 }
}
