import QtQuick
import Brivana

// A cell of a pick game: a plate with a picture, a smaller one for a bonus, and a number in digit pictures.
Touchable {
    id: root
    readonly property Item face: face
    readonly property Item badge: badge
    readonly property var places: [p0, p1, p2, p3, p4]
    readonly property Item motion: motion
    property string cover
    property color plate: "#3d1a85"
    property bool onesShown: false

    caption: "Pick"
    width: 250
    height: 250

    Card { anchors { fill: parent; margins: 10 } tint: root.interactable ? root.plate : Qt.darker(root.plate, 1.5) }
    Picture { id: face; source: root.cover; size: 180; anchors.centerIn: parent }
    Picture { id: badge; visible: false; size: 150; anchors.centerIn: parent }
    Row {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 26 }
        spacing: -10
        Picture { id: p0; visible: false; width: 60; height: 84 }
        Picture { id: p1; visible: false; width: 60; height: 84 }
        Picture { id: p2; visible: false; width: 60; height: 84 }
        Picture { id: p3; visible: false; width: 60; height: 84 }
        Picture { id: p4; visible: root.onesShown; width: 60; height: 84 }
    }
    Motion {
        id: motion
        Clip {
            name: "Open"
            NumberAnimation { target: face; property: "scale"; from: 0.5; to: 1; duration: 320; easing.type: Easing.OutBack }
        }
    }
}
