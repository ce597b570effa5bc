import QtQuick
import Brivana

Popup {
    id: root
    property alias text: message

    visible: false

    Body { id: message }
    PushButton { text: "OK"; onClicked: root.visible = false }
}
