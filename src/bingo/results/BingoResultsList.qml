import QtQuick
import Brivana

// A titled list of the results panel. Tapping its title goes back to the top.
Item {
    id: root
    property alias emptyText: list.emptyText
    readonly property alias title: title
    readonly property alias note: note
    readonly property alias topButton: top
    readonly property alias scroll: list.scroll
    readonly property alias rows: list.rows
    readonly property alias rowWidth: list.rowWidth

    Touchable {
        id: top
        width: parent.width
        height: 70
        Title {
            id: title
            size: 52
            material: "gold"
            anchors { fill: parent; rightMargin: note.visible ? note.width + 16 : 0 }
        }
        Tag {
            id: note
            visible: false
            size: 40
            tint: Style.blue
            maximumWidth: root.width * 0.48
            anchors { right: parent.right; verticalCenter: parent.verticalCenter; verticalCenterOffset: -4 }
        }
    }
    Well {
        anchors { fill: parent; topMargin: 80 }
        BingoRows { id: list; anchors { fill: parent; margins: 14; rightMargin: 6 } }
    }
}
