import QtQuick
import QtQuick.Layouts
import Brivana

Popup {
    property alias m_avatar: picture
    property alias m_price: price
    property alias buyButton: buy
    property alias cancelButton: cancel

    visible: false
    title: "BUY AVATAR"
    panelWidth: 1200
    dismissButton: cancel

    Picture { id: picture; size: 300; Layout.alignment: Qt.AlignHCenter }
    Heading { id: price }
    ButtonRow {
        PushButton { id: cancel; text: "CANCEL"; tint: Style.red }
        PushButton { id: buy; text: "BUY"; picture: "icons/coin" }
    }
}
