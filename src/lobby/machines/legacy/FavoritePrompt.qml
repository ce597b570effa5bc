import QtQuick
import QtQuick.Layouts
import Brivana

// Asks about one machine after a long press on it: the machine's name, a question and two buttons.
Item {
    id: root
    property alias title: ribbon.text
    property alias message: message.text
    property alias picture: picture.source
    readonly property Item machineName: name
    readonly property Item confirm: confirm
    readonly property Item cancel: cancel
    // A prompt without its cancel waits for its answer.
    property Item dismissButton: cancel
    property alias headline: name.text
    property alias cancelShown: cancel.visible
    property alias confirmText: confirm.text
    property alias confirmTint: confirm.tint

    visible: false
    anchors.fill: parent
    z: 10

    Scrim { strength: 0.7 }
    Panel {
        id: panel
        property real pop: 1
        width: 1160
        height: column.implicitHeight + 190
        anchors.centerIn: parent
        scale: pop * Math.min(1, (root.height - 120) / height)

        NumberAnimation on pop { running: root.visible; from: 0.8; to: 1; duration: 320; easing.type: Easing.OutBack }

        ColumnLayout {
            id: column
            spacing: Style.gap
            anchors { fill: parent; margins: 64; topMargin: 126 }

            Picture { id: picture; size: 220; Layout.alignment: Qt.AlignHCenter }
            Heading { id: name; size: 76 }
            Body { id: message; horizontalAlignment: Text.AlignHCenter }
            ButtonRow {
                PushButton { id: cancel; text: "NOT NOW"; tint: Style.blue; implicitWidth: 400 }
                PushButton { id: confirm; implicitWidth: 400 }
            }
        }
        Ribbon { id: ribbon; anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top } }
    }
}
