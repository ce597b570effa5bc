import QtQuick
import Brivana

Overlay {
    id: root
    // The wheel is spun and its prize collected.
    property Item dismissButton: null
    readonly property var rectsForIpadScaling: [wheel, result]
    readonly property var vipBackgroundSprites: ["base", "bronze", "silver", "gold"].map(metal => "icons/vip_" + metal)
    readonly property var vipTextFonts: ["plain", "bronze", "silver", "gold"]
    readonly property var multiplierOrbs: Array.from(orbs.children)
    readonly property var defaultAmountContainers: [coins]
    readonly property var entriesGroups: [entries]
    readonly property var upcomingSweeps: Array.from(upcomingPanel.children)

    // Over the lobby's tutorial, which opens under it on a first day.
    sortingOrder: Layers.overTutorial

    property alias dailyTitle: dailyTitle
    property alias entriesTitle: entriesTitle
    property alias tierImage: wheel.tier
    property alias m_spinWheel: wheel.disc
    property alias flipper: wheel.flipper
    property alias m_wheelValueTexts: wheel.amounts
    property alias m_roulette: wheel
    property alias m_rouletteStartPosition: start
    property alias m_rouletteTargetPosition: target
    property alias m_collectPanel: result
    property alias collectGroup: collect
    property alias amountText: amount
    property alias amountCalcText: sum
    property alias vipBackground: vipBadge
    property alias vipText: vipText
    property alias m_claimBtn: claim
    property alias continueButton: proceed
    property alias sweepsLoading: spinner

    Backdrop { source: "shell/stage" }
    Item {
        width: 2340
        height: 1420
        scale: Math.min(1, root.width / width, root.height / height)
        anchors.centerIn: parent

        Item { id: start; x: 1170; y: 830 }
        Item { id: target; x: 600; y: 830 }
        DailyWheel { id: wheel; landed: result.visible }
        Ribbon { id: dailyTitle; text: "DAILY BONUS"; y: 24; anchors.horizontalCenter: parent.horizontalCenter }
        Ribbon {
            id: entriesTitle
            visible: false
            text: "ENTRIES MULTIPLIER"; tint: Style.blue
            y: 24; anchors.horizontalCenter: parent.horizontalCenter
        }
        Panel {
            id: result
            x: 1190; y: 230; width: 1110; height: 1130

            Caption {
                text: "Come back every day for a bigger multiplier!"; size: 42; color: Style.cream
                y: 40; width: parent.width
            }
            Row {
                id: orbs
                y: 125
                spacing: 50
                anchors.horizontalCenter: parent.horizontalCenter
                StreakOrb {} StreakOrb {} StreakOrb {} StreakOrb {} StreakOrb {}
            }
            Item {
                id: collect
                anchors { fill: parent; margins: 50; topMargin: 390 }

                Well { width: parent.width; height: 480 }
                Picture { id: coins; source: "icons/money_bag"; x: 30; y: 110; size: 260 }
                Picture {
                    id: vipBadge
                    x: 45; y: 50; size: 230
                    Title { id: vipText; y: 235; width: parent.width; size: 66 }
                }
                Title { id: sum; x: 300; y: 100; width: 680; size: 68 }
                Title { id: amount; x: 300; y: 190; width: 680; height: 190; size: 150; material: "gold" }
                Sparkles { width: parent.width; height: 480 }
                PushButton {
                    id: claim
                    text: "COLLECT"; width: 600; height: 160
                    anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
                    Pulse on scale { running: claim.visible }
                }
            }
            Item {
                id: entries
                visible: false
                opacity: 0
                anchors.fill: collect

                Well { width: parent.width; height: 520 }
                Title { text: "UPCOMING SWEEPSTAKES"; size: 48; material: "gold"; y: 14; width: parent.width }
                Picture {
                    visible: !spinner.visible && !root.upcomingSweeps[0].visible
                    source: "icons/entries"; size: 280
                    anchors.centerIn: spinner
                }
                Row {
                    id: upcomingPanel
                    spacing: 20
                    scale: Math.min(970 / Math.max(width, 1), 420 / Math.max(height, 1))
                    anchors.centerIn: spinner
                    SmallSweepstakesItem { visible: false }
                    SmallSweepstakesItem { visible: false }
                    SmallSweepstakesItem { visible: false }
                }
                Spinner { id: spinner; y: 212; anchors.horizontalCenter: parent.horizontalCenter }
                // It lies where COLLECT was, so it waits until a double tap is over.
                PushButton {
                    id: proceed
                    text: "CONTINUE"; width: 600
                    interactable: entries.opacity > 0.9
                    anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
                }
            }
        }
    }
    Confetti { visible: result.visible }
}
