import QtQuick
import QtQuick.Layouts
import Brivana

Touchable {
    id: root
    property alias picture: picture.source
    property alias text: label.text
    // Shows the plus sign, unless the counter is switched off.
    property bool buyable: false
    property bool rising: false
    readonly property Item icon: picture
    readonly property Item label: label

    implicitWidth: 280
    implicitHeight: 80
    pressedScale: 0.97
    Layout.fillWidth: true
    Layout.maximumWidth: implicitWidth * 1.4

    Well {
        radius: height / 2
        rim: root.rising ? Style.gold : "#7a4fdc"
        anchors { fill: parent; leftMargin: 30 }
    }
    Glow { visible: root.rising; size: 230; tint: Style.gold; anchors.centerIn: picture }
    Picture {
        id: picture
        size: 100
        anchors.verticalCenter: parent.verticalCenter
        Pulse on scale { running: root.rising; to: 1.2; duration: 250; alwaysRunToEnd: true }
    }
    Title {
        id: label
        text: "0"
        size: 48
        material: root.rising ? "gold" : "plain"
        // Clear of the plus sign, so that a long balance shrinks before it reaches it.
        anchors {
            left: parent.left
            leftMargin: 104
            right: plus.visible ? plus.left : parent.right
            rightMargin: plus.visible ? 18 : 22
            top: parent.top
            bottom: parent.bottom
        }
    }
    Slab {
        id: plus
        visible: root.buyable && root.enabled
        width: 62; height: 60; radius: 30; lip: 4; gloss: 0.45
        tint: Style.green
        anchors { right: parent.right; rightMargin: 9; top: parent.top; topMargin: 8 }
        Title { text: "+"; size: 58; outlineColor: "#0b3d12"; anchors.centerIn: parent }
    }
    Sparkles { visible: root.rising; rate: 18; life: 0.7; anchors.fill: parent }
}
