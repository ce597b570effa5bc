import QtQuick
import Brivana

// Between the top bar's header and footer: the host, the ways into the games, and the banners.
Overlay {
    id: root
    property alias sideBannerScroll: banners
    property alias ivra: host
    property alias mainLobbyRect: area
    property alias slotsButton: slots
    property alias cashPrizesButton: prizes
    property alias tablesGamesButton: tables
    property alias tournamentButton: tournaments
    property bool makesRoom: false

    sortingOrder: Layers.lobby

    Item {
        id: area
        anchors {
            fill: parent
            topMargin: Style.headerHeight
            bottomMargin: Style.footerHeight
            // The tiles stand where the main lobby has its tabs.
            leftMargin: root.makesRoom ? Style.tabsWidth + Style.featuredWidth : 0
        }
        Behavior on anchors.leftMargin { NumberAnimation { duration: 500; easing.type: Easing.InOutCubic } }

        Row {
            id: content
            spacing: 40
            anchors.centerIn: parent
            // The banner's arrows stand half outside it.
            scale: Math.min(1, (area.width - 80 - banners.nextButton.width) / implicitWidth, (area.height - 40) / implicitHeight)

            Picture {
                id: host
                source: "shell/host"
                // On a narrow screen the ways in come first.
                visible: area.width >= 1700
                size: 620
                anchors.verticalCenter: parent.verticalCenter
            }
            Column {
                spacing: Style.gap
                anchors.verticalCenter: parent.verticalCenter

                MenuTile { id: slots; caption: "SLOTS"; picture: "icons/slots"; tint: Style.pink; width: 760; height: 520 }
                Row {
                    spacing: Style.gap

                    MenuTile { id: prizes; caption: "PRIZES"; picture: "icons/entries"; tint: "#1f6fd6"; width: 362; height: 380 }
                    MenuTile { id: tables; caption: "TABLE GAMES"; picture: "legacylobby/table_games"; comingSoon: true; width: 362; height: 380 }
                    MenuTile { id: tournaments; caption: "TOURNAMENTS"; picture: "icons/trophy"; tint: "#6a24c4"; width: 362; height: 380 }
                }
            }
            Item {
                width: banners.width
                height: banners.height
                anchors.verticalCenter: parent.verticalCenter

                BannerSideScroll { id: banners }
            }
        }
    }
}
