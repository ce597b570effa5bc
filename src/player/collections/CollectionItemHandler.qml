import QtQuick
import QtQuick.Layouts
import Brivana

Card {
    id: root
    readonly property var m_items: Array.from(items.children)
    property alias m_CompletedText: completed
    property alias m_claimButton: claim
    property alias m_prizingDispay: prize
    property alias rewardObject: reward
    property bool hasReward: false
    property alias title: name.text
    property alias accent: name.tint
    readonly property int found: m_items.filter(item => item.owned).length

    width: parent.width
    height: 420
    rim: claim.interactable ? Style.gold : "#7a4fdc"
    rimWidth: claim.interactable ? 8 : 4

    GridLayout {
        anchors { fill: parent; margins: 26 }
        columns: 2
        columnSpacing: 26
        rowSpacing: 16

        RowLayout {
            spacing: 26
            Layout.fillHeight: false
            Tag { id: name; size: 46; implicitWidth: 340 }
            ProgressBar { fill: root.found / root.m_items.length; text: root.found + " / " + root.m_items.length; implicitWidth: 260 }
            Caption { id: completed; horizontalAlignment: Text.AlignRight; Layout.fillWidth: true }
        }
        ColumnLayout {
            spacing: 16
            Layout.rowSpan: 2
            Layout.fillWidth: false
            Layout.preferredWidth: Math.max(520, root.width * 0.3)
            Well {
                id: reward
                Layout.fillWidth: true
                Layout.fillHeight: true
                PrizingDisplay { id: prize; visible: root.hasReward; anchors { fill: parent; margins: 14 } }
                Caption { text: "Reward unavailable"; visible: !root.hasReward; anchors.centerIn: parent }
            }
            PushButton {
                id: claim
                text: "CLAIM"
                implicitWidth: 400
                implicitHeight: 104
                Pulse on scale { running: claim.visible && claim.interactable; alwaysRunToEnd: true }
            }
        }
        RowLayout {
            id: items
            spacing: 14
            CollectionItem {}
            CollectionItem {}
            CollectionItem {}
            CollectionItem {}
            CollectionItem {}
        }
    }
}
