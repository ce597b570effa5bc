import QtQuick
import QtQuick.Layouts
import Brivana

Popup {
    property alias m_messageText: message
    property alias rateButton: rate
    property alias feedbackButton: feedback

    title: "HAVING FUN?"
    closable: true

    Row {
        Layout.alignment: Qt.AlignHCenter
        // The arc drops the outer stars, which would otherwise stand on the message.
        Layout.preferredHeight: implicitHeight + 2 * 22
        Repeater {
            model: 5
            Picture { source: "icons/star"; size: 200; y: Math.abs(index - 2) * 22; rotation: (index - 2) * 9; Pulse on scale {} }
        }
    }
    Title { id: message; size: 64; Layout.fillWidth: true }
    ButtonRow {
        PushButton { id: feedback; text: "FEEDBACK"; tint: Style.blue }
        PushButton { id: rate; text: "RATE US" }
    }
}
