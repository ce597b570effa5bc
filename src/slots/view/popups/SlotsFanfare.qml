import QtQuick
import Brivana

// A headline that springs out of turning rays, with room below it for more.
Overlay {
    id: root
    // Each win is collected.
    property Item dismissButton: null
    default property alias content: below.data
    property alias headline: headline.text
    property alias picture: picture.source
    property alias material: headline.material
    property color light: "#b0ffd23f"
    readonly property Item stage: stage

    Scrim { strength: 0.72 }
    Rays { size: 2400; tint: root.light; anchors.centerIn: parent }
    Glow { size: 1700; tint: Qt.alpha(root.light, 0.5); anchors.centerIn: parent }

    Column {
        id: stage
        anchors.centerIn: parent
        spacing: -20

        NumberAnimation on scale { running: root.visible; from: 0.2; to: 1; duration: 550; easing.type: Easing.OutBack }

        Picture { id: picture; visible: !empty; size: 340; anchors.horizontalCenter: parent.horizontalCenter }
        Title { id: headline; size: 270; material: "gold"; width: 1800; Pulse on scale { running: root.visible } }
        Column { id: below; spacing: Style.gap; topPadding: 30; anchors.horizontalCenter: parent.horizontalCenter }
    }
    Sparkles { anchors.fill: stage; rate: 16; size: 120 }
    Confetti {}
}
