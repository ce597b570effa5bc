import QtQuick
import Brivana

// A bare picture that can be tapped. Give it a `caption`.
Touchable {
    id: root
    property alias picture: picture.source
    property real size: 110

    implicitWidth: size
    implicitHeight: size
    pressedScale: 0.86

    Picture { id: picture; anchors.fill: parent; greyed: !root.interactable }
}
