import QtQuick
import Brivana

// A control with any look. Its children sink under the finger; its own size and scale are left to its user.
Pressable {
    id: root
    default property alias content: face.data
    property real pressedScale: 0.94

    Accessible.role: Accessible.Button
    Accessible.name: caption
    Accessible.onPressAction: clicked()

    Item {
        id: face
        anchors.fill: parent
        scale: root.pressed ? root.pressedScale : 1
        Behavior on scale { NumberAnimation { duration: 110; easing.type: Easing.OutBack } }
    }
}
