import QtQuick
import QtQuick.Layouts
import Brivana

Overlay {
    id: root

    readonly property Item tournamentHUD: tournament
    readonly property Item m_payTable: paytable
    readonly property Item paytableButton: info
    readonly property var m_paylineButtons: Array.from(paylines.row.children).filter(it => it instanceof PushButton)

    readonly property Item m_spinButton: spin.spinButton
    readonly property Item m_stopButton: spin.stopButton
    readonly property Item m_autoSpinAnimations: spin.charge
    readonly property Item spinshine: spin.shine
    readonly property Item spinParticle: spin.sparkles
    readonly property list<Item> m_buttonToDisable: [more, less, maximum, info, linesToggle]

    readonly property Item m_betParent: bet
    readonly property Item addBetButton: more
    readonly property Item lessBetButton: less
    readonly property Item maxBetButton: maximum
    readonly property Item m_totalBetLabel: totalBet
    readonly property Item m_totalLinesLabel: lines

    readonly property Item m_totalWinLabel: win
    readonly property Item m_freeSpin: freeSpins
    readonly property Item m_freeSpinLabel: freeSpinCount
    readonly property Item m_slotsMessageBox: message
    readonly property Item m_slotsMessageText: message.label
    readonly property var m_slotsMessageIcons: message.icons

    readonly property Item piggyBank: pig
    readonly property Item piggyBankButton: pig
    readonly property Item piggyBankAnimator: pig.motion
    readonly property Item piggyBankBody: pig.body
    readonly property var piggyBankTierBody: ["slots/pig_standard", "slots/pig_high_limit", "slots/pig_high_roller"]
    readonly property Item piggyBankClaimBurst: pig.claimBurst
    readonly property Item piggyBankClaimAdClacker: pig.adMark
    readonly property Item piggyBankClaimActionText: pig.actionText
    readonly property Item piggyBankClaimText: pig.claimText
    readonly property Item piggyBankDisclaimerText: paytable.disclaimer

    function celebrateWin() {
        winPop.restart()
        winSparkles.play()
    }

    sortingOrder: Layers.hud

    TournamentHUD { id: tournament; visible: false }

    Rectangle {
        id: band
        height: SlotsGrid.hudHeight - 14
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        gradient: Gradient {
            GradientStop { position: 0; color: "#4a1a9c" }
            GradientStop { position: 1; color: Style.night }
        }

        Rectangle { width: parent.width; height: 7; color: Style.gold }
    }

    RowLayout {
        id: controls
        width: Math.min(root.width - 56, 2640)
        height: 136
        spacing: root.width > 2300 ? 34 : 18
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 14 }

        RoundButton { id: info; caption: "Paytable"; text: "i"; rim: Style.gold }
        Item {
            implicitWidth: pig.width
            Layout.fillHeight: true
            SlotsPiggyBank { id: pig; anchors.bottom: parent.bottom }
        }
        RowLayout {
            id: bet
            spacing: 12
            Layout.fillWidth: false

            PushButton {
                id: less
                caption: "Lower bet"
                text: "-"
                size: 84
                tint: "#7a35e0"
                implicitWidth: 112
                implicitHeight: 124
            }
            Well {
                implicitWidth: 300
                implicitHeight: 136

                Caption { text: "TOTAL BET"; size: 32; y: 10; width: parent.width }
                Title { id: totalBet; size: 66; anchors { fill: parent; margins: 14; topMargin: 46 } }
            }
            PushButton {
                id: more
                caption: "Raise bet"
                text: "+"
                size: 84
                tint: "#7a35e0"
                implicitWidth: 112
                implicitHeight: 124
            }
        }
        Touchable {
            id: linesToggle
            property bool open: false

            caption: "Paylines"
            implicitWidth: root.width > 2300 ? 150 : 124
            implicitHeight: 136
            onClicked: open = !open
            // A spin hides the lines.
            onInteractableChanged: if (!interactable) {
                open = false
                paylines.selected = -1
            }

            Slab {
                anchors.fill: parent
                radius: 30
                tint: linesToggle.interactable ? "#5a26b8" : Style.grey
                rim: linesToggle.open ? Style.gold : "#9a6cf0"
                rimWidth: linesToggle.open ? 6 : 3
                gloss: 0.35
                lip: 8
            }
            Caption { text: "LINES"; size: 32; y: 10; width: parent.width }
            Title { id: lines; size: 66; anchors { fill: parent; margins: 14; topMargin: 46 } }
        }
        Well {
            rim: Style.gold
            rimWidth: 5
            implicitHeight: 136
            Layout.fillWidth: true

            Caption { text: "WIN"; size: 32; y: 8; width: parent.width }
            Title {
                id: win
                size: 88
                material: "gold"
                anchors { fill: parent; margins: 20; topMargin: 36; bottomMargin: 4 }
                NumberAnimation on scale {
                    id: winPop
                    running: false
                    from: 1.8
                    to: 1
                    duration: 700
                    easing.type: Easing.OutBack
                }
            }
            Sparkles { id: winSparkles; playOnShow: false; burst: 22; rate: 0; speed: 260; anchors.fill: parent }
        }
        PushButton { id: maximum; text: "MAX BET"; size: 48; tint: Style.orange; implicitWidth: 240; implicitHeight: 124 }
        Item {
            implicitWidth: spin.width
            Layout.fillHeight: true
            SlotsSpinControl { id: spin; width: root.width > 2300 ? 440 : 370; anchors.bottom: parent.bottom }
        }
    }

    SlotsMessageLine {
        id: message
        visible: false
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: band.top }
    }
    Slab {
        id: freeSpins
        visible: false
        width: 560
        height: 84
        radius: height / 2
        tint: Style.pink
        rim: Style.gold
        gloss: 0.4
        anchors.centerIn: message

        Picture { source: "icons/free_spin"; size: 110; x: -16; anchors.verticalCenter: parent.verticalCenter }
        Title { text: "FREE SPINS"; size: 52; x: 100; width: 310; height: parent.height }
        Title { id: freeSpinCount; size: 72; material: "gold"; x: 410; width: 120; height: parent.height }
    }

    SlotsPaylineTray {
        id: paylines
        visible: linesToggle.open
        x: Math.max(28, Math.min(root.width - width - 28, controls.x + linesToggle.x + (linesToggle.width - width) / 2))
        anchors { bottom: band.top; bottomMargin: 50 }
        onChosen: linesToggle.open = false
    }

    SlotsPaytable { id: paytable }
}
