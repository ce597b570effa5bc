import QtQuick
import QtQuick.Layouts
import Brivana

Popup {
    property alias list: list
    property alias m_experienceBar: bar

    title: "ACHIEVEMENTS"
    closable: true
    panelWidth: 1720
    panelHeight: 1180

    ProgressBar { id: bar; implicitHeight: 80; Layout.fillWidth: true }
    Scroller {
        Layout.fillWidth: true
        Layout.fillHeight: true

        Column { id: list; width: parent.width - 24; spacing: 24; bottomPadding: 12 }
    }
}
