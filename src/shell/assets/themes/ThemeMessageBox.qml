import QtQuick
import Brivana

// Says what is special about the machine.
Ribbon {
    id: root
    property var picture: ""
    property color accent: Style.pink

    anchors.centerIn: parent
    width: 900; height: 76
    size: 42
    tint: accent

    Repeater {
        model: 2
        Picture { required property int index; x: index * root.width - size / 2; y: -22; source: root.picture; size: 110 }
    }
}
