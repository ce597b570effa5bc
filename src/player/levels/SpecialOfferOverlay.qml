import QtQuick
import QtQuick.Layouts
import Brivana

Popup {
    id: root
    readonly property var updatedOffers: [experience, drop, diamond]
    property alias offerTransform: holder
    property alias freeBtn: free
    property alias buyBtn: offer
    property alias closeBtn: root.closeButton
    property alias tapObj: hint
    property real hintDelay: 2

    title: "FREE BOOSTER!"
    festive: true
    closable: true
    panelWidth: 1200

    Component {
        id: experience
        BoosterGift { picture: "icons/booster_xp"; name: "2X XP"; benefit: "Level up twice as fast" }
    }
    Component {
        id: drop
        BoosterGift { picture: "icons/booster_drop"; name: "2X DROPS"; benefit: "Find twice the furniture and collectibles" }
    }
    Component {
        id: diamond
        BoosterGift { picture: "icons/booster_diamond"; name: "2X DIAMONDS"; benefit: "Find twice the diamonds" }
    }

    Touchable {
        id: offer
        caption: "Booster"
        pressedScale: 0.98
        implicitHeight: 680
        Layout.fillWidth: true
        Item { id: holder; anchors.fill: parent }
    }
    PushButton {
        id: free
        text: "CLAIM"
        implicitWidth: 560
        Picture {
            id: hint
            visible: false
            source: "levels/pointer"
            x: parent.width - 90; y: 30; size: 150; rotation: -30
            Pulse on scale { to: 1.15; duration: 800; running: hint.visible }
        }
    }
}
