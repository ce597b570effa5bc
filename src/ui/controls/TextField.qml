import QtQuick
import Brivana

// One line to type in.
Well {
    id: root
    property alias text: input.text
    property alias placeholder: hint.text
    property alias maximumLength: input.maximumLength
    property alias horizontalAlignment: input.horizontalAlignment
    signal accepted
    signal editingFinished

    function takeFocus() { input.forceActiveFocus() }

    implicitWidth: 800
    implicitHeight: 120
    rim: input.activeFocus ? Style.gold : "#7a4fdc"

    Caption {
        id: hint
        // Centred, the caret would blink in the middle of it.
        visible: input.text === "" && !input.activeFocus
        anchors.fill: input
        size: input.font.pixelSize
        horizontalAlignment: input.horizontalAlignment
        opacity: 0.55
    }
    TextInput {
        id: input
        anchors { fill: parent; leftMargin: 32; rightMargin: 32 }
        horizontalAlignment: TextInput.AlignHCenter
        verticalAlignment: TextInput.AlignVCenter
        font { family: Style.bodyFont; pixelSize: Math.max(1, root.height * 0.44) }
        color: "white"
        selectionColor: Style.pink
        selectByMouse: true
        clip: true
        onAccepted: root.accepted()
        onEditingFinished: root.editingFinished()
    }
}
