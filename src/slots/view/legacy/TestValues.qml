import QtQuick
import QtQuick.Layouts
import Brivana

Popup {
    id: root
    property var slotSymbolPosition: ["Diamond", "Seven", "Star", "Lemon", "Apple", "A", "K", "Q", "J", "Ten"]
    property var reelJson: [0, 1, 2, 3, 4].map(reel => JSON.stringify({
        probabilities: [0.0234 + reel / 100, 0.04, 0.06, 0.08, 0.1, 0.12, 0.13, 0.14, 0.15, 0.1566 - reel / 100]
    }))
    property var probabilityValuesTxt: Array.from({length: fields.count}, (_, index) => fields.itemAt(index).field)
    property var reelButtons: Array.from({length: reels.count}, (_, index) => reels.itemAt(index))
    property alias fileName: name
    property alias status: status
    property alias applyButton: apply
    property alias saveButton: save
    property alias saveAsButton: saveAs

    title: "REEL PROBABILITIES"
    panelWidth: 1800

    ToggleGroup { id: shownReel }

    ButtonRow {
        spacing: 24
        Repeater { id: reels; model: 5; TabButton { text: "REEL " + index; group: shownReel; checked: index === 0; implicitWidth: 300 } }
    }
    Grid {
        columns: 5
        spacing: 24
        Layout.alignment: Qt.AlignHCenter

        Repeater {
            id: fields
            model: root.slotSymbolPosition
            Column {
                readonly property Item field: field
                Caption { text: modelData; size: 42; width: 300 }
                TextField { id: field; width: 300; height: 100 }
            }
        }
    }
    ButtonRow {
        spacing: 24
        PushButton { id: apply; text: "APPLY"; implicitWidth: 340; implicitHeight: 120 }
        PushButton { id: save; text: "SAVE"; tint: Style.blue; implicitWidth: 340; implicitHeight: 120 }
        TextField { id: name; placeholder: "File name"; implicitWidth: 500 }
        PushButton { id: saveAs; text: "SAVE AS"; tint: Style.blue; implicitWidth: 340; implicitHeight: 120 }
    }
    Caption { id: status; text: "Loading..."; size: 44; Layout.fillWidth: true }
}
