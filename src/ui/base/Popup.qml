import QtQuick
import QtQuick.Layouts
import Brivana

// A panel under a ribbon, over a scrim. Its children are laid out in a column, and it is as tall as they need.
Overlay {
    id: root
    default property alias content: column.data
    property alias title: ribbon.text
    readonly property Item heading: ribbon
    property alias ribbonTint: ribbon.tint
    readonly property Item closeButton: close
    property bool closable: false
    // What the back key presses: its close button, while it shows one. A question sets none, and waits for its
    // answer. Any screen or panel over a `Scrim` is a dialog, and says so too.
    property Item dismissButton: close
    // Turning rays and confetti, for good news.
    property bool festive: false
    property real panelWidth: 1320
    // For a popup whose content fills it, such as a list.
    property real panelHeight: column.implicitHeight + column.anchors.topMargin + column.anchors.bottomMargin
    property alias spacing: column.spacing
    // To hang decoration on: `parent: root.panel`.
    readonly property Item panel: panel

    Scrim {}
    Rays { visible: root.festive; size: 2300; tint: "#90ffd23f"; anchors.centerIn: parent }

    Panel {
        id: panel
        property real pop: 1
        width: root.panelWidth
        height: root.panelHeight
        anchors { centerIn: parent; verticalCenterOffset: 34 }
        scale: pop * Math.min(1, (root.width - 120) / width, (root.height - 150) / height)

        NumberAnimation on pop { running: root.visible; from: 0.8; to: 1; duration: 380; easing.type: Easing.OutBack }

        ColumnLayout {
            id: column
            spacing: Style.gap
            anchors { fill: parent; margins: 70; topMargin: ribbon.visible ? 120 : 70; bottomMargin: 64 }
        }
        Ribbon {
            id: ribbon
            visible: text !== ""
            maximumWidth: panel.width - 220
            anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top }
        }
        CloseButton {
            id: close
            visible: root.closable
            anchors { right: parent.right; top: parent.top; margins: -36 }
        }
    }
    Confetti { visible: root.festive }
}
