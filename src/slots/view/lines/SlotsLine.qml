import QtQuick
import Brivana

Item {
    id: root
    readonly property Item m_line: core
    readonly property Item m_lineGlow: glow

    anchors.fill: parent

    // Hidden while it is clear, so that only the lit lines hold textures.
    Item {
        anchors.fill: parent
        visible: root.opacity > 0

        Polyline { id: glow; anchors.fill: parent; thickness: 44; soft: true }
        Polyline { id: core; anchors.fill: parent; thickness: 7; color: "white" }
    }
}
