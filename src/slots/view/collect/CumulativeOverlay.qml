import QtQuick
import Brivana

Overlay {
    property alias m_progressBar: bar
    property alias m_progressText: count
    property alias m_headImage: head
    property alias m_goalImage: goal
    property alias m_miniSymbolImage: symbol
    property alias m_rewardImage: currency
    property alias m_rewardText: reward
    property alias m_headParentAnimation: liveHead
    property alias m_goalParentAnimation: liveGoal
    property alias m_chestAnimation: chest

    sortingOrder: Layers.game

    Card {
        width: 1300; height: 92; radius: 46; rim: Style.gold
        y: Style.headerHeight + 20
        anchors.horizontalCenter: parent.horizontalCenter

        Picture { id: symbol; size: 120; x: -10; anchors.verticalCenter: parent.verticalCenter }
        ProgressBar {
            id: bar
            x: 130; width: 760; height: 60
            barTint: Style.pink
            anchors.verticalCenter: parent.verticalCenter

            Item {
                width: 96; height: 96
                x: bar.fill * (bar.width - 60) - 18
                anchors.verticalCenter: parent.verticalCenter

                Picture { id: head; anchors.fill: parent }
                Item { id: liveHead; anchors.fill: parent }
            }
            // On whichever side the head is not.
            Title { id: count; size: 42; width: 200; height: parent.height; x: bar.fill < 0.5 ? bar.width - width - 20 : 20 }
        }
        Item {
            x: 880; width: 120; height: 120
            anchors.verticalCenter: parent.verticalCenter

            Rays { id: chest; size: 420; tint: Style.gold; anchors.centerIn: parent }
            Picture { id: goal; anchors.fill: parent }
            Item { id: liveGoal; anchors.fill: parent }
        }
        Picture { id: currency; x: 1016; size: 68; anchors.verticalCenter: parent.verticalCenter }
        Title { id: reward; x: 1088; width: 190; height: parent.height; size: 52; material: "gold" }
    }
}
