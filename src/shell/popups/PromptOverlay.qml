import QtQuick
import QtQuick.Layouts
import Brivana

Popup {
    id: root
    property alias m_txtTitle: root.heading
    property alias m_txtMessage: message
    property alias okayButton: okay

    sortingOrder: Layers.prompt

    Body {
        id: message
        Layout.minimumHeight: 260
        Layout.maximumHeight: 720
    }
    PushButton {
        id: okay
        text: "OK"
    }
}
