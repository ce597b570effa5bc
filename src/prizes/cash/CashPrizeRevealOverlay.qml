import QtQuick
import Brivana

Overlay {
    id: root
    // The reveal plays out.
    property Item dismissButton: null
    property alias m_scrim: scrim
    property alias plainAmount: plain
    property alias prizeIcon: icon
    property alias m_vipDays: unit
    property alias m_animator: motion
    readonly property list<Item> m_reelAssets: [hundreds, tens, ones]
    property string kind: "Jackpot"

    readonly property bool isWon: kind.startsWith("Jackpot")
    readonly property bool isCash: kind === "Jackpot" || kind === "Minigame"
    readonly property bool hasReels: kind !== "Moneyball"
    // A bingo round plays on beneath a moneyball's reveal: its cards show through and take their daubs.
    readonly property bool isOverPlay: kind === "Moneyball" || kind === "VIPMoneyball"
    // From 0 in the middle of the screen to 1 in its corner.
    property real tucked: 0
    property bool hasLanded: false

    sortingOrder: Layers.overTutorial

    Item {
        id: scrim
        anchors.fill: parent
        opacity: 1 - root.tucked

        Scrim { visible: !root.isOverPlay; strength: 0.88 }
        Rectangle { visible: root.isOverPlay; anchors.fill: parent; color: "#08021a"; opacity: 0.6 }
        Glow { size: 2400; tint: Style.violet; anchors.centerIn: parent }
        Rays { size: 2600; tint: "#90ffd23f"; anchors.centerIn: parent }
        CoinFountain {
            visible: root.hasLanded && root.isWon
            sources: root.isCash ? ["icons/cash"] : ["icons/star"]
            size: 190
            speed: 2500
            spread: 110
            x: parent.width / 2
            y: parent.height
        }
    }
    Item {
        id: sign
        property real pop: 1

        width: 1500
        height: 1060
        x: (root.width - width) / 2 * (1 - root.tucked) + (250 - width / 2) * root.tucked
        y: (root.height - height) / 2 * (1 - root.tucked) + (200 - height / 2) * root.tucked
        scale: pop * (1 - 0.7 * root.tucked)

        Title {
            text: root.isWon ? "INSTANT WIN" : "PLAY FOR YOUR"
            size: 130
            material: "pink"
            width: parent.width
        }
        Title {
            text: root.isWon ? "JACKPOT!" : "CHANCE TO WIN"
            size: 270
            material: "gold"
            y: 130
            width: parent.width
            height: 320
        }
        Panel {
            y: 490
            width: (root.hasReels ? reels.width : ball.width) + 140
            height: 520
            anchors.horizontalCenter: parent.horizontalCenter

            Row {
                id: reels
                visible: root.hasReels
                spacing: 24
                anchors.centerIn: parent

                Title { visible: root.isCash; text: "$"; size: 330; height: 400; material: "gold" }
                DigitReel { id: hundreds; turns: 14 }
                DigitReel { id: tens; turns: 20 }
                DigitReel { id: ones; turns: 26 }
                Title { id: plain; size: 330; width: Math.min(implicitWidth, 1000); height: 400; material: "green" }
                Title {
                    id: unit
                    visible: root.kind.includes("VIP")
                    size: 96
                    lineSpacing: 0.8
                    width: 100
                    height: 400
                }
                Picture { id: icon; visible: !root.isCash; size: 400 }
            }
            Row {
                id: ball
                visible: !root.hasReels
                spacing: 30
                anchors.centerIn: parent

                Picture { source: "icons/moneyball"; size: 400; rotation: 720 * (hundreds.progress - 1) }
                Title { text: "CASH!"; size: 280; height: 400; material: "green" }
            }
            Sparkles { rate: 12; anchors { fill: parent; margins: -60 } }
        }
    }
    Confetti { visible: root.hasLanded && root.isWon }

    component Spin: NumberAnimation { property: "progress"; from: 0; to: 1; easing.type: Easing.OutCubic }
    component Pop: NumberAnimation { target: sign; property: "pop" }

    Motion {
        id: motion
        Clip {
            name: "Reveal"
            ScriptAction { script: { root.tucked = 0; root.hasLanded = false } }
            ParallelAnimation {
                Pop { from: 0; to: 1; duration: 450; easing.type: Easing.OutBack }
                Spin { target: hundreds; duration: 1200 }
                Spin { target: tens; duration: 1600 }
                Spin { target: ones; duration: 2000 }
            }
            ScriptAction { script: root.hasLanded = true }
            Pop { from: 1; to: 1.12; duration: 500; easing.type: Easing.SineCurve }
            Pop { from: 1; to: 1; duration: 1000 }
            ScriptAction { script: motion.raise("OnAnimationEnded") }
        }
        Clip {
            name: "Shrink"
            NumberAnimation {
                target: root
                property: "tucked"
                from: 0
                to: 1
                duration: 500
                easing.type: Easing.InOutCubic
            }
            ScriptAction { script: motion.raise("OnAnimationEnded") }
        }
        Clip {
            name: "Moneyball_ReelShrink"
            Pop { from: 1; to: 0; duration: 450; easing.type: Easing.InBack }
        }
    }
}
