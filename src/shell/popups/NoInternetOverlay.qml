import QtQuick
import QtQuick.Layouts
import Brivana

Popup {
    id: root
    property alias m_txtTitle: root.heading
    property alias m_txtMessage: message
    property alias okayButton: okay

    sortingOrder: Layers.error
    ribbonTint: Style.red

    Picture {
        source: "icons/no_signal"
        size: 260
        Layout.alignment: Qt.AlignHCenter
    }
    Body {
        id: message
        Layout.maximumHeight: 420
    }
    PushButton {
        id: okay
        tint: Style.blue
    }
}
