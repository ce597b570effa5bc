import QtQuick
import Brivana

// The spin button, and the stop button that takes its place during auto spin.
Item {
    id: root

    readonly property Item spinButton: spin
    readonly property Item stopButton: stop
    readonly property Item charge: charge
    readonly property Item shine: shine
    readonly property Item sparkles: sparkles

    component Face: Slab {
        property alias word: word.text
        property alias hint: hint.text

        anchors.fill: parent
        radius: 64
        rim: Style.gold
        rimWidth: 7
        gloss: 0.45
        lip: 14

        Title { id: word; size: 112; y: 8; width: parent.width; height: 124; outlineColor: Qt.darker(parent.tint, 2.8) }
        Title { id: hint; size: 32; y: 124; width: parent.width; outlineColor: word.outlineColor }
    }

    height: 196

    Touchable {
        id: spin
        caption: "SPIN"
        anchors.fill: parent

        Face { word: "SPIN"; hint: "HOLD FOR AUTO"; tint: spin.interactable ? Style.green : Style.grey }
        Glint { id: shine; anchors { fill: parent; margins: 18 } }
        Sparkles { id: sparkles; rate: 2; anchors.fill: parent }
    }
    Touchable {
        id: stop
        caption: "STOP"
        visible: false
        anchors.fill: parent

        Face { word: "STOP"; hint: "AUTO SPIN ON"; tint: Style.red }
        Glint { rest: 300; anchors { fill: parent; margins: 18 } }
    }
    ProgressBar {
        id: charge
        visible: false
        y: -height - 14
        width: root.width
        height: 64
        text: "AUTO SPIN"
        barTint: Style.orange
        NumberAnimation on fill { running: charge.visible; from: 0; to: 1; duration: 1200 }
    }
}
