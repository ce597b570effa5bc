import QtQuick
import QtQuick.Layouts
import Brivana

// Lies inside the slot HUD, and so keeps clear of the top bar.
Item {
    id: root
    property int page: 0
    property alias paylines: lines.paylines
    property var m_cells: Array.from({length: symbols.count}, (_, index) => symbols.itemAt(index))
    property alias features: features
    property alias cashPrizes: cash
    property alias disclaimer: disclaimer
    property alias m_left: previous
    property alias m_right: next
    readonly property Item closeButton: popup.closeButton

    anchors.fill: parent
    visible: false

    Popup {
        id: popup
        anchors.topMargin: Style.headerHeight
        title: ["PAYTABLE", "FEATURES", "CASH PRIZES", "PIGGY BANK", "PAYLINES"][root.page]
        closable: true
        panelWidth: 1760
        panelHeight: 1160
        spacing: 14

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Grid {
                visible: root.page === 0
                columns: 3
                spacing: 18
                anchors.centerIn: parent
                Repeater { id: symbols; model: 10; PaytableSymbol {} }
            }
            PaytableFeatures { id: features; visible: root.page === 1; anchors.fill: parent }
            Column {
                id: cash
                property var instantWinIcon: ""
                property alias instantWinAmountText: topPrize.text
                visible: root.page === 2
                width: parent.width
                spacing: Style.gap
                anchors.centerIn: parent

                Heading { id: topPrize; size: 130; width: parent.width }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    Repeater {
                        model: 5
                        Picture {
                            source: cash.instantWinIcon
                            size: 280
                            Title { text: "$$$"; size: 80; material: "green"; anchors.centerIn: parent }
                        }
                    }
                }
                Body { width: parent.width; text: "Line up five jackpot symbols, or find three '$' in the bonus game." }
                Caption { width: parent.width; text: "*No purchase necessary." }
            }
            Column {
                visible: root.page === 3
                width: parent.width
                spacing: Style.gap
                anchors.centerIn: parent

                Picture { source: "slots/pig_standard"; size: 400; anchors.horizontalCenter: parent.horizontalCenter }
                Heading { width: parent.width; text: "FILL IT UP!" }
                Body { width: parent.width; text: "Every paid spin drops coins into your Piggy Bank.\nWhen it is full, break it open and keep them all." }
                Body { id: disclaimer; width: parent.width; size: 40; color: Style.lilac }
            }
            PaytableLines { id: lines; visible: root.page === 4; anchors.fill: parent }
        }
        ButtonRow {
            RoundButton { id: previous; caption: "Previous"; text: "<"; implicitWidth: 96 }
            Title { text: `${root.page + 1} / 5`; size: 48 }
            RoundButton { id: next; caption: "Next"; text: ">"; implicitWidth: 96 }
        }
    }
}
