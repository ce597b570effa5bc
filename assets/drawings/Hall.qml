import QtQuick
import Brivana

// A dark hall lit from one point, with specks of light in the air.
Rectangle {
    id: root
    property color light
    property color dark
    // How far down the light hangs.
    property real focusAt: 0

    function scatter(index, salt) {
        return Math.abs(Math.sin(index * 127.1 + salt * 311.7) * 43758.5453) % 1
    }

    clip: true
    gradient: Gradient {
        GradientStop { position: 0; color: Qt.tint(root.dark, Qt.alpha(root.light, 0.4)) }
        GradientStop { position: 1; color: root.dark }
    }

    Item {
        x: root.width / 2
        y: root.height * root.focusAt
        Light { width: root.width * 1.25; height: width; anchors.centerIn: parent; tint: root.light }
        Sunburst { width: root.width * 1.4; height: width; anchors.centerIn: parent; count: 20; tint: "#26ffffff" }
    }
    Repeater {
        model: 60
        Light {
            required property int index
            x: root.scatter(index, 1) * root.width - width / 2
            y: root.scatter(index, 2) * root.height - width / 2
            width: 14 + Math.pow(root.scatter(index, 3), 3) * 150
            height: width
            tint: Qt.alpha(index % 3 ? Qt.lighter(root.light, 1.8) : Style.gold, width < 40 ? 0.7 : 0.22)
        }
    }
}
