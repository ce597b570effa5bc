import QtQuick
import Brivana

Item {
    id: root
    property int cardCount: 1
    // What a notch takes from either side.
    property real leftInset: 0
    property real rightInset: 0

    property alias background: backdrop
    property alias m_card: cards.cards
    property alias m_cardScroll: cards.scroll
    property alias m_ballController: tray
    property alias m_autoDaubBtn: controls.autoDaubButton
    property alias m_autoDaubCheck: controls.autoDaubCheck
    property alias m_autoDaubTimerText: controls.timer
    property alias m_autoDaubTimer: controls.timer
    property alias m_infoBtn: controls.infoButton
    property alias m_prizeController: prizes
    property alias m_historyController: prizes.board
    property alias m_resultsController: results
    property alias m_infoTable: info
    readonly property alias cardArea: cards
    readonly property alias toastPlace: toastPlace
    readonly property var backgroundSprites: ["ocean", "lagoon", "dusk"].map(name => "bingoround/hall_" + name)
    readonly property string showtimeBackgroundSprite: "bingoround/hall_showtime"
    readonly property string prizeRoundBackgroundSprite: "bingoround/hall_grand"
    readonly property var cardRoundSprites:
        ["classic", "classic", "classic", "showtime", "grand"].map(name => "bingoround/card_" + name)

    // A hair over 16:10, so that rounding cannot make that very shape wide.
    readonly property bool narrow: width <= height * 1.6001
    readonly property real narrowScale: narrow ? width / Math.max(1, height) * 0.5625 - 0.05 : 1

    Backdrop { id: backdrop; source: "bingoround/hall_ocean" }
    Item {
        anchors { fill: parent; topMargin: Style.headerHeight; leftMargin: root.leftInset; rightMargin: root.rightInset }

        Item {
            id: centre
            anchors { left: prizes.right; right: controls.left; top: parent.top; bottom: parent.bottom }

            BingoCardArea {
                id: cards
                count: root.cardCount
                narrow: root.narrow
                narrowScale: root.narrowScale
                y: root.narrow ? toastPlace.y + toastPlace.height : tray.y + tray.height
                width: parent.width - 12
                height: parent.height - tray.height - 16 - (root.narrow ? y : 0)
                anchors.horizontalCenter: parent.horizontalCenter
            }
            BingoBallController {
                id: tray
                // A narrow screen has no room for the newest ball beside the top bar's toasts.
                y: root.narrow ? parent.height - height - 16 : 16
                x: ((root.narrow ? parent.width : toastPlace.x) - width) / 2
                width: Math.min(1680, (root.narrow ? parent.width : toastPlace.x) - 50)
                m_remaining: controls.ballsLeft
            }
            // The top bar's toasts come down here, so that they cover no part of the round: beside the ball tray
            // where it runs under the top bar, else above the cards.
            Item {
                id: toastPlace
                width: 496
                height: 124
                x: root.narrow ? (parent.width - width) / 2 : parent.width - width - 25
                y: root.narrow ? 28 : tray.y + (tray.height - height) / 2
            }
        }
        Scrim { visible: results.visible; strength: 0.55 }
        BingoPrizeController {
            id: prizes
            introRoundObj: intro
            width: 505
            anchors { left: parent.left; top: parent.top; bottom: parent.bottom; margins: 28 }
        }
        // Beside the cards, below the row of the toasts' place: what a toast sends to the top bar's menu flies
        // up through the corner above it.
        BingoSideControls {
            id: controls
            cardScroll: cards.scroll
            cardsCovered: results.visible
            width: 240
            anchors { right: parent.right; top: parent.top; bottom: parent.bottom; margins: 28; topMargin: cards.y + 16 }
        }
        BingoResultsController {
            id: results
            visible: false
            // The panel's title stands below the toasts' place.
            readonly property real below: toastPlace.y + toastPlace.height
            scale: root.narrowScale
            width: Math.min(1900, (centre.width - 56) / scale)
            height: Math.min(1600, (centre.height - 130 - below) / scale)
            anchors { centerIn: centre; verticalCenterOffset: 26 + below / 2 }
        }
        BingoRoundIntro { id: intro; visible: false; width: centre.width; anchors.centerIn: centre }
        InfoTable { id: info; visible: false }
    }
}
