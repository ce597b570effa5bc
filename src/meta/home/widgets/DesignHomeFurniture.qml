import QtQuick
import Brivana

Item {
    id: root
    property string kind
    // Where its node button stands, in the room's units.
    property point node: Qt.point(x + width / 2, y + height / 2)
    // How many copies of the picture lie side by side.
    property int copies: 1
    property alias m_image: picture
    property alias button: button

    visible: false

    NumberAnimation on opacity { running: root.visible; from: 0; to: 1; duration: 250 }
    Picture {
        id: picture
        mode: Picture.Stretch; width: root.width / root.copies + (root.copies > 1 ? 4 : 0)
        height: root.height
    }
    Repeater {
        model: root.copies - 1
        Picture {
            required property int index
            source: picture.source
            mode: Picture.Stretch
            x: (index + 1) * root.width / root.copies
            width: picture.width
            height: picture.height
        }
    }
    Pressable { id: button; visible: root.parent.tappable; caption: "Placed " + root.kind; anchors.fill: parent }
}
