import QtQuick
import QtQuick.Layouts
import Brivana

// Plainer than the game's own popups, since it stands for somebody else's screen.
Overlay {
    id: root
    // Shown only for a sheet that can be waved away. A notice names its one choice instead.
    property Item dismissButton: close
    // It stands for another app's screen, which takes the back key before this app sees it.
    readonly property bool outsideApp: true
    property string service
    property alias title: heading.text
    property alias text: body.text
    property alias picture: picture.source
    property alias closeButton: close
    property alias choices: choices
    property Component choiceTemplate: PushButton {
        property bool main: false
        implicitHeight: 124
        tint: main ? Style.green : Style.blue
        Layout.fillWidth: true
    }

    sortingOrder: Layers.simulated

    Scrim {}
    Slab {
        width: 1240
        height: column.implicitHeight + 160
        anchors.centerIn: parent
        scale: Math.min(1, (root.height - 120) / height)
        radius: 44
        tint: "#2b3245"

        ColumnLayout {
            id: column
            spacing: Style.gap
            anchors { fill: parent; margins: 70; topMargin: 90 }

            Picture { id: picture; visible: !empty; size: 240; Layout.alignment: Qt.AlignHCenter }
            Heading { id: heading; visible: text !== ""; Layout.fillWidth: true }
            Body { id: body; visible: text !== ""; Layout.maximumHeight: 520 }
            GridLayout {
                id: choices
                columns: children.length > 1 ? 2 : 1
                columnSpacing: Style.gap
                rowSpacing: Style.gap * 0.75
            }
        }
        Tag {
            text: "SIMULATED · " + root.service
            size: 44
            tint: Style.orange
            maximumWidth: parent.width - 220
            anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top }
        }
        CloseButton { id: close; anchors { right: parent.right; top: parent.top; margins: -36 } }
    }
}
