import QtQuick
import QtQuick.Layouts
import Brivana

// Green for the main action, blue for others, orange for an ad or a purchase, red to refuse.
// A Label field can be bound to it too.
Touchable {
    id: root
    property alias text: label.text
    property alias size: label.size
    property alias picture: picture.source
    property color tint: Style.green
    property alias rim: slab.rim
    property alias radius: slab.radius

    caption: text
    implicitWidth: 480
    implicitHeight: 140
    Layout.alignment: Qt.AlignCenter

    Slab {
        id: slab
        anchors.fill: parent
        radius: root.height * 0.32
        tint: root.interactable ? root.tint : Style.grey
        gloss: 0.45
        lip: root.height / 13
    }
    Row {
        anchors.centerIn: parent
        spacing: label.text ? root.height * 0.1 : 0

        Picture { id: picture; visible: !empty; size: root.height * 0.68; greyed: !root.interactable }
        Title {
            id: label
            size: root.height * 0.48
            width: Math.min(implicitWidth, root.width - root.height * 0.4 - (picture.empty ? 0 : root.height * 0.78))
            height: root.height * 0.68
            outlineColor: Qt.darker(slab.tint, 2.8)
        }
    }
}
