import QtQuick
import QtQuick.Layouts
import Brivana

Popup {
    id: root
    property alias m_levelText: level
    property alias m_rewardTitleText: rewardTitle
    property alias m_prizeText: coins.amount
    property alias m_diamondText: diamonds.amount
    property alias m_tierImage: tier
    property alias m_adBtn: ad
    property alias m_collectBtn: collect
    property alias m_specialOfferButton: offer
    // Whether the wallet will take the level's reward; one that it refuses is not shown.
    property bool rewardShown: true

    component Prize: Well {
        property alias picture: icon.source
        readonly property Item amount: amount
        implicitWidth: 520
        implicitHeight: 190
        Rays { size: 260; anchors.centerIn: icon }
        Picture { id: icon; x: 30; size: 150; anchors.verticalCenter: parent.verticalCenter }
        Title { id: amount; size: 100; material: "gold"; anchors { fill: parent; leftMargin: 190; rightMargin: 24 } }
    }

    title: "LEVEL UP!"
    festive: true
    spacing: 30

    Spotlight {
        Layout.preferredHeight: 450
        picture: "levels/star"
        size: 470
        Title { id: level; y: 150; width: 230; height: 210; size: 170; anchors.horizontalCenter: parent.horizontalCenter }
        Picture { id: tier; size: 150; rotation: 12; anchors { right: parent.right; bottom: parent.bottom; margins: 10 } }
    }
    Title { id: rewardTitle; size: 64; visible: root.rewardShown; Layout.fillWidth: true }
    ButtonRow {
        visible: root.rewardShown
        Prize { id: coins; picture: "icons/coin" }
        Prize { id: diamonds; picture: "icons/diamond" }
    }
    ButtonRow {
        Layout.topMargin: 10
        PushButton { id: offer; text: "OFFER"; picture: "icons/bolt"; tint: Style.blue }
        PushButton { id: ad; text: "DOUBLE"; picture: "icons/ad"; tint: Style.orange; implicitWidth: 520 }
        Touchable {
            id: collect
            property alias source: face.source
            caption: "COLLECT"
            implicitWidth: 520
            implicitHeight: 162
            Layout.topMargin: 12
            Picture { id: face; anchors.fill: parent; greyed: !collect.interactable }
            Title { text: collect.caption; size: 68; anchors { fill: parent; bottomMargin: 14 } }
        }
    }
}
