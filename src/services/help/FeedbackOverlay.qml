import QtQuick
import QtQuick.Layouts
import Brivana

Popup {
    property alias m_txtMessage: message
    property alias sendButton: send

    title: "FEEDBACK"
    closable: true

    Picture { source: "profile/mail"; size: 220; Layout.alignment: Qt.AlignHCenter }
    TextField { id: message; placeholder: "Tell us what you think"; Layout.fillWidth: true }
    PushButton { id: send; text: "SEND" }
}
