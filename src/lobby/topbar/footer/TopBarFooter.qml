import QtQuick
import QtQuick.Layouts
import Brivana

Item {
    id: root
    readonly property Item home: home
    readonly property Item collections: collections
    readonly property Item vip: vip
    readonly property Item freeCoins: freeCoins
    readonly property Item gifts: gifts
    readonly property Item news: news
    readonly property Item howToWin: howToWin

    height: Style.footerHeight

    Card {
        id: bar
        radius: 44
        gloss: 0.16
        shadow: 18
        anchors { fill: parent; leftMargin: 14; rightMargin: 28; topMargin: 14; bottomMargin: 24 }
    }
    RowLayout {
        spacing: 0
        anchors { fill: bar; leftMargin: 14; rightMargin: 14 }

        FooterButton { id: home; text: "HOME"; picture: "icons/furniture" }
        FooterButton { id: collections; text: "COLLECT"; picture: "icons/collectible" }
        VipButton { id: vip }
        Item {
            implicitWidth: Math.min(540, root.width * 0.26)
            Layout.fillHeight: true
            FreeCoinsButton {
                id: freeCoins
                y: -14
                width: parent.width - 24
                anchors.horizontalCenter: parent.horizontalCenter
            }
        }
        FooterButton { id: gifts; text: "GIFTS"; picture: "icons/gift" }
        FooterButton { id: news; text: "NEWS"; picture: "topbar/news" }
        FooterButton { id: howToWin; text: stacked ? "HOW TO WIN" : "HOW\nTO WIN"; picture: "icons/cash" }
    }
}
