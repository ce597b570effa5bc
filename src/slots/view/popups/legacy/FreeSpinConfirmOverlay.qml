import QtQuick
import QtQuick.Layouts
import Brivana

Popup {
    property alias spinButton: spin

    title: "FREE SPINS"
    festive: true
    panelWidth: 1000

    Picture { source: "icons/free_spin"; size: 340; Layout.alignment: Qt.AlignHCenter }
    PushButton { id: spin; text: "SPIN" }
}
