import QtQuick
import QtQuick.Layouts
import Brivana

// The buttons at the foot of a popup, with the main action last.
RowLayout {
    spacing: Style.gap * 1.5
    Layout.alignment: Qt.AlignHCenter
    Layout.fillWidth: false
    Layout.fillHeight: false
}
