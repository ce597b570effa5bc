import QtQuick
import Brivana

Touchable {
    id: root
    property bool comingSoon: false
    property alias picture: face.picture

    width: 614
    height: 452
    pressedScale: 0.96

    MachineFace { id: face; name: root.caption; tint: root.comingSoon ? "#808080" : "white"; anchors.fill: parent }
    Tag { visible: root.comingSoon; text: "COMING SOON"; size: 46; rotation: -8; anchors.centerIn: parent }
}
