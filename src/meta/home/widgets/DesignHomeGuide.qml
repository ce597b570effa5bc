import QtQuick
import QtQuick.Layouts
import Brivana

// Explains something in a row of pictures.
Popup {
    id: root
    // Each is a picture and its caption.
    property var steps: []
    property alias text: note.text

    visible: false
    closable: true
    panelWidth: 1560

    Row {
        Layout.alignment: Qt.AlignHCenter
        Repeater {
            model: root.steps
            GachaRewardCard { required property var modelData; size: 400; picture: modelData[0]; text: modelData[1] }
        }
    }
    Body { id: note; size: 46; color: Style.cream }
}
