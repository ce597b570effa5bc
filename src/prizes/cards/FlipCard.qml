import QtQuick
import Brivana

// A card with two faces and the button that turns it. Its class has a CardFlip.
Item {
    id: root
    // What holds still on the front, drawn once; what moves goes in frontMoving, above it.
    property alias front: stillFront.data
    property alias frontMoving: movingFront.data
    property alias back: backFace.data
    property alias backTint: backFace.tint
    property color rim: Style.gold
    readonly property real radius: 44
    readonly property Item rotationPivotRect: pivot
    readonly property Item frontGroup: frontFace
    readonly property Item backGroup: backFace
    readonly property alias infoButton: info

    width: Style.cardWidth
    height: Style.cardHeight

    Item {
        id: pivot
        anchors.fill: parent

        Item {
            id: frontFace
            anchors.fill: parent

            BakedFace {
                Slab {
                    id: frontSlab
                    anchors.fill: parent
                    radius: root.radius
                    tint: Style.plum
                    rim: root.rim
                    rimWidth: 8
                    shadow: 18

                    Item { id: stillFront; anchors.fill: parent }
                }
            }
            Item { id: movingFront; anchors.fill: parent }
        }
        Card {
            id: backFace
            visible: false
            anchors.fill: parent
            radius: root.radius
            rim: root.rim
            rimWidth: 8
            shadow: 18
        }
        RoundButton {
            id: info
            caption: "Info"
            text: backFace.visible ? "X" : "i"
            width: 88
            height: 88
            rim: Style.gold
            anchors { right: parent.right; top: parent.top; margins: -10 }
        }
    }
}
