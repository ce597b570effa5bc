import QtQuick
import Brivana

Overlay {
    id: root
    property alias m_mainLobbyButton: mainLobby
    property alias m_subLobbyButton: subLobby
    property alias m_payTableButton: payTable
    property alias m_inboxButton: inbox
    property alias m_socialButton: social
    property alias m_mansionButton: mansion
    property alias m_collectionButton: collection
    property alias newsButton: news
    property alias getCoinsButton: getCoins
    property alias settingsButton: settings
    property alias outside: outside
    property alias m_bgImg: panel

    sortingOrder: Layers.header + 2

    Scrim { strength: 0.55 }
    Pressable { id: outside; caption: "Close menu"; anchors.fill: parent }
    Panel {
        id: panel
        width: entries.width + 80
        height: entries.height + 84
        radius: 48
        rimWidth: 7
        transformOrigin: Item.TopRight
        anchors { top: parent.top; topMargin: Style.headerHeight + 10; right: parent.right; rightMargin: 28 }
        NumberAnimation on scale { running: root.visible; from: 0.7; to: 1; duration: 260; easing.type: Easing.OutBack }

        Pressable { anchors.fill: parent; blocker: true }
        Grid {
            id: entries
            x: 40
            y: 38
            columns: 2
            spacing: 24
            BackMenuEntry { id: mainLobby; text: "MAIN LOBBY"; picture: "icons/fire"; tint: Style.pink }
            BackMenuEntry { id: subLobby; text: "GAME LOBBY"; picture: "icons/slots"; tint: Style.pink }
            BackMenuEntry { id: payTable; text: "PAY TABLE"; picture: "topbar/pay_table"; visible: subLobby.visible }
            BackMenuEntry { id: news; text: "NEWS"; picture: "topbar/news" }
            BackMenuEntry { id: inbox; text: "INBOX"; picture: "topbar/inbox" }
            BackMenuEntry { id: social; text: "FRIENDS"; picture: "icons/gift" }
            BackMenuEntry { id: mansion; text: "HOME"; picture: "icons/furniture" }
            BackMenuEntry { id: collection; text: "COLLECTIONS"; picture: "icons/collectible" }
            BackMenuEntry { id: settings; text: "SETTINGS"; picture: "icons/settings" }
            BackMenuEntry { id: getCoins; text: "GET COINS"; picture: "icons/coin"; tint: Style.green }
        }
    }
}
