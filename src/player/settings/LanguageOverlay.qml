import QtQuick
import QtQuick.Layouts
import Brivana

Popup {
    property alias list: list
    property Component choice: PushButton {
        property bool current: false
        implicitWidth: 640
        tint: current ? Style.green : Style.blue
    }

    title: "LANGUAGE"
    closable: true
    panelWidth: 960

    Picture { source: "profile/globe"; size: 220; Layout.alignment: Qt.AlignHCenter }
    Column { id: list; spacing: Style.gap; Layout.alignment: Qt.AlignHCenter }
}
