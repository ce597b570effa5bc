import QtQuick
import QtQuick.Layouts
import Brivana

Popup {
    id: root
    property alias claimBtn: claim
    property alias rewardText: root.heading
    property alias rewardDisplay: prizes

    sortingOrder: Layers.reward
    festive: true
    spacing: 50
    panelWidth: Math.max(1200, prizes.implicitWidth + 160)

    PrizingDisplay {
        id: prizes
        look: "tile"
        size: 220
        fontSize: 84
        columns: 5
        Layout.fillWidth: true
        Layout.topMargin: 30

        Sparkles { anchors.fill: parent }
    }
    PushButton {
        id: claim
        implicitWidth: 560
        implicitHeight: 150
        Pulse on scale { running: claim.visible }
    }
}
