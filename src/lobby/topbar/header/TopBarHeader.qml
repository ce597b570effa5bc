import QtQuick
import QtQuick.Layouts
import Brivana

// One row, which spreads over a wide screen and shrinks as a whole on a narrow one.
Item {
    id: root
    readonly property Item backButton: back
    readonly property Item avatar: avatar
    readonly property Item coins: coins
    readonly property Item diamonds: diamonds
    readonly property Item shopButton: shop
    readonly property Item experience: experience
    readonly property Item entries: entries
    readonly property Item tickets: tickets
    readonly property Item points: points
    readonly property Item settingsButton: settings
    readonly property Item menuButton: menu
    readonly property Item vipBanner: vip
    readonly property Item diamondBooster: diamondBooster
    readonly property Item experienceBooster: experienceBooster
    readonly property Item dropBooster: dropBooster

    height: Style.headerHeight

    Picture { source: "topbar/header"; mode: Picture.Stretch; exact: true; width: parent.width; height: parent.height + 30 }
    Pressable { anchors.fill: parent; blocker: true }

    RowLayout {
        readonly property real room: root.width - 56

        width: Math.max(room, implicitWidth)
        height: root.height - 12
        scale: room / width
        spacing: 22
        anchors.horizontalCenter: parent.horizontalCenter

        RoundButton {
            id: back
            visible: false
            caption: "Back"
            picture: "topbar/back"
            tint: Style.pink
            rim: Style.gold
            implicitWidth: 108
        }
        HeaderAvatar { id: avatar }
        BalanceCounter {
            id: coins
            // Those of a slot tournament, which cannot be bought here.
            property bool showsCredits: false
            enabled: !showsCredits
            caption: "Coins"
            picture: showsCredits ? "icons/token" : "icons/coin"
            buyable: true
            implicitWidth: 480
            HeaderCountdown { id: vip; picture: "icons/crown"; tint: "#c9820a" }
        }
        BalanceCounter {
            id: diamonds
            caption: "Diamonds"
            picture: "icons/diamond"
            HeaderCountdown { id: diamondBooster; picture: "icons/booster_diamond"; tint: "#c02fd0" }
        }
        PushButton {
            id: shop
            text: "SHOP"
            rim: Style.gold
            implicitWidth: 250
            implicitHeight: 108
            Layout.fillWidth: true
            Layout.maximumWidth: 420
            Glint { anchors { fill: parent; margins: 10 } visible: shop.interactable }
        }
        ExperienceMeter {
            id: experience
            HeaderCountdown { id: experienceBooster; picture: "icons/booster_xp"; tint: Style.orange }
        }
        EntriesCounter { id: entries }
        BalanceCounter {
            id: tickets
            caption: "Golden tickets"
            picture: "icons/golden_ticket"
            implicitWidth: 250
            HeaderCountdown { id: dropBooster; picture: "icons/booster_drop"; tint: Style.green }
        }
        BalanceCounter { id: points; visible: false; enabled: false; picture: "icons/trophy" }
        Item {
            implicitWidth: 108
            implicitHeight: 108
            // In a game the menu, which also leads to the settings, takes their place.
            IconButton {
                id: settings
                visible: !back.visible
                caption: "Settings"
                picture: "icons/settings"
                size: 108
            }
            RoundButton { id: menu; visible: back.visible; caption: "Menu"; picture: "topbar/menu"; implicitWidth: 108 }
        }
    }
}
