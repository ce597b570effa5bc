import QtQuick
import QtQuick.Layouts
import Brivana

Popup {
    property alias m_themeImage: face.picture
    property alias machineName: name
    property alias m_Play: play

    title: "NEW MACHINE!"
    festive: true
    closable: true
    panelWidth: 1100
    spacing: 28

    MachineFace {
        id: face
        implicitWidth: 600
        implicitHeight: 600
        Layout.alignment: Qt.AlignHCenter

        Sparkles { anchors { fill: parent; margins: -80 } }
        Tag { text: "UNLOCKED"; size: 46; tint: Style.green; rotation: -10; x: -70; y: 24; Pulse on scale {} }
    }
    Heading { id: name }
    PushButton { id: play; text: "PLAY NOW"; implicitWidth: 560 }
}
