import QtQuick
import QtQuick.Layouts
import Brivana

// The subject of a celebration: it springs in before turning rays. Children ride on the picture.
Item {
    id: root
    default property alias content: subject.data
    property alias picture: subject.source
    property alias size: subject.size
    property color light: Style.gold
    readonly property Item image: subject

    implicitHeight: size
    Layout.fillWidth: true

    Glow { size: root.size * 1.7; tint: root.light; opacity: 0.7; anchors.centerIn: parent }
    Rays { size: root.size * 1.6; anchors.centerIn: parent }
    Picture {
        id: subject
        size: 420
        anchors.centerIn: parent
        NumberAnimation on scale { running: root.visible; from: 0.2; to: 1; duration: 700; easing.type: Easing.OutBack }
        NumberAnimation on rotation {
            running: root.visible
            from: 0; to: 3; duration: 2600; easing.type: Easing.SineCurve; loops: Animation.Infinite
        }
    }
    Sparkles { width: root.size * 1.8; height: root.size; anchors.centerIn: parent }
}
