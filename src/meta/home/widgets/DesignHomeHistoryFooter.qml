import QtQuick
import Brivana

DesignHomeBar {
    id: root
    property alias places: rooms.model
    property alias title: heading.text
    readonly property Item heading: heading
    readonly property var m_items: Array.from(row.children).filter(item => item.m_furnitures)

    Body {
        visible: !root.m_items[0]?.visible
        text: "No rooms yet. Decorate one and submit it!"
        color: Style.lilac
        anchors.fill: parent
    }
    Scroller {
        horizontal: true
        width: Math.min(row.width, parent.width - 60)
        height: parent.height - 8
        anchors.horizontalCenter: parent.horizontalCenter

        Row { id: row; y: 36; spacing: 28; Repeater { id: rooms; DesignHomeHistoryItem {} } }
    }
    Tag { id: heading; size: 48; y: -62; anchors.horizontalCenter: parent.horizontalCenter }
}
