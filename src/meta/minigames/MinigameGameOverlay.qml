import QtQuick
import Brivana

Overlay {
    // The pick game is played out.
    property Item dismissButton: null
    property alias m_titleImage: title
    property alias m_secondSubtitleText: instruction
    property var m_minigameItems: Array.from({length: items.count}, (_, index) => items.itemAt(index))

    Backdrop { source: "shell/stage" }
    Sparkles { anchors.fill: parent }

    Column {
        anchors.centerIn: parent
        spacing: 16

        Picture { id: title; width: 1000; height: 260; anchors.horizontalCenter: parent.horizontalCenter }
        Body { id: instruction; width: 1450; height: 120; size: 46 }
        Grid {
            columns: 5
            Repeater { id: items; model: 15; MinigameItem {} }
        }
    }
}
