import QtQuick
import Brivana

Overlay {
    id: root
    property alias broadcastImage: image
    property alias broadcastMessage: message
    property alias broadcastPromoGroup: promoGroup
    property alias broadcastPromoButton: promo
    property alias closeButton: close
    property alias title: title.text
    property bool connecting: false

    Backdrop { source: "shell/lobby_violet" }
    Heading {
        id: title
        height: 110
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 200; topMargin: 30 }
    }
    BroadcastImage { id: image; anchors { fill: parent; margins: 70; topMargin: 175 } }

    Column {
        visible: !image.broadcastTexture.visible
        spacing: 40
        anchors.centerIn: image

        Picture { source: "social/camera"; size: 300; greyed: !root.connecting; x: (parent.width - width) / 2 }
        Body { id: message; size: 64; width: 1400 }
        Spinner { visible: root.connecting; size: 120; x: (parent.width - width) / 2 }
    }

    Item {
        id: promoGroup
        // From just below the screen.
        property real rise: 0
        visible: rise > 0
        width: 1000
        height: 335
        y: root.height - rise
        anchors.horizontalCenter: parent.horizontalCenter

        Glow { width: 1500; height: 520; tint: Style.gold; anchors.centerIn: promo }
        PushButton {
            id: promo
            text: "CLAIM NOW!"
            picture: "icons/gift"
            rim: Style.gold
            y: 110
            width: parent.width
            height: 170
            Pulse on scale { running: promoGroup.visible }
        }
    }
    CloseButton { id: close; anchors { right: parent.right; top: parent.top; margins: 30 } }
}
