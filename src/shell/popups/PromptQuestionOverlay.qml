import QtQuick
import QtQuick.Layouts
import Brivana

Popup {
    id: root
    property alias m_txtTitle: root.heading
    property alias m_txtMessage: message
    property alias m_fldInput: input
    property alias m_btnOkay: okay
    property alias m_btnClose: close
    property alias m_btnCancel: root.closeButton

    component Answer: PushButton {
        property bool highlighted: false
        implicitWidth: 520
        tint: highlighted ? Style.green : Style.blue
    }

    sortingOrder: Layers.question
    // A question is answered, never waved away.
    dismissButton: null
    closable: true

    Body {
        id: message
        Layout.minimumHeight: input.visible ? 260 - 110 : 260
        Layout.maximumHeight: input.visible ? 720 - 110 : 720
    }
    TextField {
        id: input
        Layout.fillWidth: true
        onAccepted: close.clicked()
    }
    ButtonRow {
        Answer { id: okay }
        Answer { id: close }
    }
}
