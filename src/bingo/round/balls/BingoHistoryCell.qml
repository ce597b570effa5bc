import QtQuick
import Brivana

Item {
    id: root
    property color tint
    property alias m_mark: mark
    property alias m_valueText: number

    Rectangle { id: mark; anchors.fill: parent; anchors.margins: 2; radius: 12; color: Qt.darker(root.tint, 1.2) }
    Label { id: number; anchors.fill: parent; family: Style.displayFont; size: 32 }
}
