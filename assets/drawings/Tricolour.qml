import QtQuick

// For a flag that the emoji set lacks.
Item {
    id: root
    property var colors: []

    Row {
        anchors.centerIn: parent
        Repeater {
            model: root.colors
            Rectangle { width: root.width * 0.3; height: root.height * 0.62; color: modelData }
        }
    }
}
