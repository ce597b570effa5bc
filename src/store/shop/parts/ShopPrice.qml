import QtQuick
import Brivana

// The look of a button, on a card that is itself the button.
Slab {
    id: root

    property alias text: label.text
    property alias picture: picture.source

    implicitHeight: 128
    radius: height * 0.32
    tint: Style.green
    gloss: 0.45
    lip: height / 13

    Row {
        spacing: 12
        anchors.centerIn: parent

        Picture { id: picture; visible: !empty; size: root.height * 0.68 }
        Title {
            id: label
            size: root.height * 0.52
            width: Math.min(implicitWidth, root.width - 40 - (picture.empty ? 0 : picture.width + 12))
            height: root.height * 0.68
            outlineColor: Qt.darker(root.tint, 2.8)
        }
    }
}
