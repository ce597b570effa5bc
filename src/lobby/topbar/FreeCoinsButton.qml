import QtQuick
import Brivana

Touchable {
    id: root
    // "claim", "timer" or "speed".
    property string currentStatus: "claim"
    property int tierIndex: 0
    property alias tierIcon: tier.source
    property alias tierClaimButton: claimFace.source
    readonly property Item m_timerTextNormal: timer
    readonly property Item m_timerTextSpeedUp: speedUp
    readonly property bool ready: currentStatus === "claim"
    readonly property var waitingTints: ["#23407e", "#1d5a52", "#5a1d4f"]

    caption: "Free coins"
    implicitWidth: 500
    implicitHeight: 146

    Glow { visible: root.ready; tint: "#a0ffd23f"; anchors { fill: parent; margins: -80 } }
    Item {
        width: root.width
        height: root.height
        Pulse on scale { running: root.ready && root.visible; to: 1.04; alwaysRunToEnd: true }

        Picture { id: claimFace; visible: root.ready; mode: Picture.Stretch; anchors.fill: parent }
        Slab {
            visible: !root.ready
            radius: height / 2
            tint: root.waitingTints[root.tierIndex]
            rim: root.currentStatus === "speed" ? Style.gold : Style.lilac
            gloss: 0.25
            anchors { fill: parent; bottomMargin: 10 }
        }
        Glint { visible: root.ready; rest: 1500; anchors { fill: parent; margins: 14 } }
        Picture { id: tier; visible: root.currentStatus !== "speed"; size: 124; x: 14; y: 4 }
        Picture { visible: !tier.visible; source: "icons/ad"; size: 100; anchors.centerIn: tier }
        Item {
            anchors { fill: parent; leftMargin: 142; rightMargin: 36; topMargin: 10; bottomMargin: 20 }
            Title { visible: root.ready; text: "FREE COINS"; size: 62; outlineColor: "#572300"; anchors.fill: parent }
            Caption { visible: timer.visible; text: "FREE COINS IN"; size: 30; width: parent.width; y: 2 }
            Title {
                id: timer
                visible: root.currentStatus === "timer"
                size: 64
                anchors { fill: parent; topMargin: 36 }
            }
            Title {
                id: speedUp
                visible: root.currentStatus === "speed"
                size: 50
                scale: 1.2
                lineSpacing: 0.8
                material: "gold"
                anchors.centerIn: parent
            }
        }
    }
    Sparkles { visible: root.ready; rate: 4; size: 46; anchors { fill: parent; margins: -10 } }
}
