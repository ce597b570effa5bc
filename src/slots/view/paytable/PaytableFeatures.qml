import QtQuick
import QtQuick.Layouts
import Brivana

// The rules of the special symbols, worded for the machine's mechanic.
GridLayout {
    id: root
    property string mechanic
    property var bonusIcon: ""
    property var wildIcon: ""
    property var scatterIcon: ""
    property var cumulativeIcon: ""
    property var jackpotIcon: []
    property string jackpotMark
    property string bonusText
    property string cumulativeText
    readonly property var wildTwists: ({
        ExpandedWild: " Wilds grow to fill their reel.",
        StickyWild: " During free spins they stay in place.",
        WildConverter: " A wild on the middle reel can turn others wild."
    })

    component Rule: Well {
        id: rule
        property var pictures: []
        // Over each picture, as the reels write a prize into a jackpot symbol's window.
        property string mark
        property alias text: words.text
        Layout.fillWidth: true
        Layout.fillHeight: true

        Row {
            y: 20
            anchors.horizontalCenter: parent.horizontalCenter
            Repeater {
                model: rule.pictures.length
                Picture {
                    source: rule.pictures[index]
                    size: 200
                    Title { visible: rule.mark !== ""; text: rule.mark; size: 56; material: "green"; anchors.centerIn: parent }
                }
            }
        }
        Body { id: words; size: 42; anchors { fill: parent; margins: 24; topMargin: 224 } }
    }

    columns: 2
    columnSpacing: 24
    rowSpacing: 24

    Rule { pictures: [root.wildIcon]; text: "Wilds stand in for any paying symbol." + (root.wildTwists[root.mechanic] ?? "") }
    Rule { pictures: [root.bonusIcon]; text: root.bonusText }
    Rule { pictures: [root.scatterIcon]; text: "Get 3, 4 or 5 of these to win 5, 10 or 15 free spins!" }
    Rule { visible: root.mechanic === "Cumulative"; pictures: [root.cumulativeIcon]; text: root.cumulativeText }
    Rule { visible: root.mechanic !== "Cumulative"; pictures: root.jackpotIcon; mark: root.jackpotMark; text: "Five jackpot symbols on a payline win the prize that they show!" }
}
