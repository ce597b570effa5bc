import QtQuick
import Brivana

Item {
    property alias m_adBtn: button

    implicitWidth: button.width
    implicitHeight: button.height

    PushButton { id: button; text: "WATCH"; picture: "icons/ad"; tint: Style.orange }
}
