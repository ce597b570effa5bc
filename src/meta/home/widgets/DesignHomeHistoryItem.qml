import QtQuick
import Brivana

Touchable {
    id: root
    property alias m_furnitures: room.pieces
    readonly property Item button: root

    width: 336
    height: 192

    Card { tint: Style.cream; rim: Style.gold; radius: 12; lip: 0; anchors.fill: parent }
    Item {
        clip: true
        anchors { fill: parent; margins: 8 }
        DesignHomeRoom { id: room; scale: 0.16; transformOrigin: Item.TopLeft }
    }
    Title { text: root.caption; size: 40; y: 138; width: parent.width }
}
