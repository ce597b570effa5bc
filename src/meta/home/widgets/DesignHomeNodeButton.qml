import QtQuick
import Brivana

Touchable {
    id: root
    required property Item piece
    property bool selected: false
    readonly property string m_nodeClass: piece?.kind ?? ""
    readonly property Item button: root

    caption: m_nodeClass
    x: (piece?.node.x ?? 0) - width / 2
    y: (piece?.node.y ?? 0) - 60
    width: 180
    height: 170

    Glow { visible: root.selected; size: 300; tint: Style.gold; anchors.centerIn: disc }
    Slab {
        id: disc
        x: 32; width: 116; height: 116; radius: 58
        tint: root.selected ? Style.orange : Style.violet
        rim: root.selected ? Style.gold : "white"
        rimWidth: 6

        Title { text: "+"; size: 96; anchors.fill: parent }
    }
    Title { text: root.m_nodeClass; y: 122; size: 42; anchors.horizontalCenter: parent.horizontalCenter }
}
