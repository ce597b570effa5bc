import QtQuick
import Brivana

Overlay {
    id: root
    readonly property var metals: ["bronze", "silver", "gold"]
    readonly property var m_boxImage: metals.map(metal => "icons/briefcase_" + metal)
    readonly property var m_titleImage: metals.map(metal => "meta/title_" + metal)
    readonly property string m_coinSprite: "icons/coin"
    readonly property string m_diamondSprite: "icons/diamond"
    readonly property var m_boxesObj: [bronze, silver, gold]
    readonly property var m_prizesObj: [first, second, third, summary]
    readonly property var m_prizesImage: [first.image, second.image, third.image]
    readonly property var m_resultImages: Array.from(cards.children).map(card => card.image)
    readonly property var m_resultTexts: Array.from(cards.children).map(card => card.label)

    property alias m_box: waiting
    property alias m_titleImg: title
    property alias m_textHandler: details
    property alias m_nameText: name
    property alias m_descriptionText: description
    property alias m_skipButton: skip
    property alias m_nextButton: next
    property alias collectButton: collect

    component Reward: Spotlight { size: 520; anchors { centerIn: parent; verticalCenterOffset: -90 } }

    sortingOrder: Layers.overTutorial

    Backdrop { source: "shell/stage" }
    Rays { size: 2400; tint: "#40ffd23f"; anchors.centerIn: parent }
    Item {
        width: 2000
        height: 1320
        anchors.centerIn: parent

        Picture { id: title; y: 10; width: 1200; height: 220; anchors.horizontalCenter: parent.horizontalCenter }
        Picture {
            id: waiting
            size: 760
            anchors.centerIn: parent
            Spinner { y: 760; anchors.horizontalCenter: parent.horizontalCenter }
        }
        GachaBox { id: bronze; metal: "bronze" }
        GachaBox { id: silver; metal: "silver" }
        GachaBox { id: gold; metal: "gold" }
        Reward { id: first }
        Reward { id: second }
        Reward { id: third }
        Column {
            id: details
            y: 890
            Heading { id: name; width: 2000; size: 104 }
            Body { id: description; width: 2000; color: Style.cream }
        }
        PushButton { id: skip; text: "SKIP"; tint: Style.blue; x: 1600; y: 1150; width: 360; height: 120 }
        PushButton { id: next; text: "NEXT"; y: 1140; anchors.horizontalCenter: parent.horizontalCenter }
        Item {
            id: summary
            anchors.fill: parent

            Row {
                id: cards
                anchors.centerIn: parent
                NumberAnimation on scale {
                    running: cards.visible; from: 0.5; to: 1; duration: 450
                    easing.type: Easing.OutBack
                }
                GachaRewardCard {} GachaRewardCard {} GachaRewardCard {}
            }
            PushButton {
                id: collect
                text: "COLLECT"; y: 1120; width: 600; height: 160
                anchors.horizontalCenter: parent.horizontalCenter
            }
            Confetti {}
        }
    }
}
