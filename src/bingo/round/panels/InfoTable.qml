import QtQuick
import QtQuick.Layouts
import Brivana

Popup {
    id: root
    readonly property list<Item> m_pages: [basics, lines, hotSquares, moneyballs, helpers]
    property alias m_previousBtn: previous
    property alias m_nextBtn: next
    property alias m_closeBtn: root.closeButton

    component Art: Picture { size: 230 }
    component Pattern: Grid {
        id: pattern
        property var daubed: []
        rows: 5
        flow: Grid.TopToBottom
        spacing: 4
        Repeater {
            model: 25
            Picture {
                required property int index
                source: pattern.daubed.includes(index) ? "bingoround/daub" : "bingoround/square"
                size: 44
            }
        }
    }

    title: "HOW TO PLAY"
    closable: true
    panelWidth: 1640

    Item {
        implicitHeight: 640
        Layout.fillWidth: true

        BingoInfoPage {
            id: basics
            title: "Daub your numbers"
            text: "Everyone in the round hears the same balls. When one of your numbers is called, tap it to daub it. "
                + "The star in the middle is free."
            Repeater {
                model: ["b", "i", "n", "g", "o"]
                Art {
                    required property string modelData
                    source: "bingoround/ball_" + modelData
                    Title { text: parent.modelData.toUpperCase(); size: 110; material: "gold"; anchors.centerIn: parent }
                }
            }
        }
        BingoInfoPage {
            id: lines
            title: "Call bingo"
            text: "Complete a row, a column, a diagonal or the four corners, then tap the button on that card. "
                + "Each card can win once, and the earliest calls take the biggest prizes."
            Pattern { daubed: [1, 6, 11, 16, 21] }
            Pattern { daubed: [5, 6, 7, 8, 9] }
            Pattern { daubed: [0, 6, 12, 18, 24] }
            Pattern { daubed: [0, 4, 12, 20, 24] }
        }
        BingoInfoPage {
            id: hotSquares
            title: "Hot squares"
            text: "Golden squares hold a prize that is yours as soon as you daub them. "
                + "The biggest are handed over when the round ends."
            Repeater {
                model: ["coin", "diamond", "xp", "collectible"]
                Art {
                    required property string modelData
                    source: "bingoround/square_hot"
                    Picture { source: "icons/" + parent.modelData; size: 160; anchors.centerIn: parent }
                }
            }
        }
        BingoInfoPage {
            id: moneyballs
            title: "Moneyballs"
            text: "A moneyball adds an extra prize to a bingo. "
                + "When the prize panel turns green, the next player to call takes it all."
            Art { source: "icons/moneyball" }
            Art { source: "icons/vip_gold" }
            Art { source: "icons/golden_ticket" }
        }
        BingoInfoPage {
            id: helpers
            title: "Auto daub and tournaments"
            text: "Auto daub marks your numbers for you, but calling bingo is still up to you. "
                + "In a tournament every bingo also earns points for the leaderboard."
            Art { source: "icons/booster_autodaub" }
            Art { source: "icons/trophy" }
        }
    }
    Item {
        implicitHeight: 130
        Layout.fillWidth: true

        PushButton { id: previous; text: "BACK"; tint: Style.blue; width: 360; height: 120 }
        Row {
            anchors.centerIn: parent
            spacing: 20
            Repeater {
                model: root.m_pages.length
                Rectangle {
                    required property int index
                    width: 30; height: 30; radius: 15
                    color: root.m_pages[index].visible ? Style.gold : Style.night
                }
            }
        }
        PushButton { id: next; text: "NEXT"; width: 360; height: 120; anchors.right: parent.right }
    }
}
