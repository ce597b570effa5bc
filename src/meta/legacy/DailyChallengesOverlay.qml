import QtQuick
import QtQuick.Layouts
import Brivana

Popup {
    readonly property var rows: [first, second, third]
    property var m_modeText: rows.map(row => row.mode)
    property var m_rewardText: rows.map(row => row.reward)
    property var m_claimButtons: rows.map(row => row.claim)

    component Challenge: Card {
        id: row
        property alias mode: mode
        property alias reward: reward
        property alias claim: claim
        // No challenge in this slot yet.
        property bool vacant: false
        implicitHeight: 190
        Layout.fillWidth: true

        Picture { source: "icons/trophy"; x: 24; y: 25; size: 140; greyed: row.vacant }
        Title { id: mode; visible: !row.vacant; x: 190; y: 26; size: 64 }
        Title { id: reward; visible: !row.vacant; x: 190; y: 108; size: 46; material: "gold" }
        Title { visible: row.vacant; text: "NEW CHALLENGE SOON"; x: 190; y: 26; size: 64; color: Style.lilac }
        Caption { visible: row.vacant; text: "Check back later for a goal to beat."; x: 190; y: 112; size: 42 }
        PushButton {
            id: claim
            visible: !row.vacant
            width: 360; height: 116
            anchors { right: parent.right; margins: 36; verticalCenter: parent.verticalCenter }
        }
    }

    title: "DAILY CHALLENGES"
    closable: true

    Challenge { id: first }
    Challenge { id: second }
    Challenge { id: third }
}
