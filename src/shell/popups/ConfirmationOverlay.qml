import QtQuick
import QtQuick.Layouts
import Brivana

Popup {
    id: root
    property alias m_txtTitle: root.heading
    property alias m_txtMessage: message
    property alias yesButton: yes
    property alias noButton: no

    sortingOrder: Layers.confirmation

    Body {
        id: message
        Layout.minimumHeight: 260
        Layout.maximumHeight: 720
    }
    ButtonRow {
        PushButton { id: no; tint: Style.red }
        PushButton { id: yes }
    }
}
