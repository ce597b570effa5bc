import QtQuick
import Brivana

Item {
    id: root
    readonly property Item m_parentFx: effect
    readonly property Item m_childFx: parts

    width: SlotsGrid.reelWidth
    height: SlotsGrid.rowHeight
    visible: false

    Item {
        id: effect
        anchors { fill: parent; margins: 9 }

        Rectangle { anchors.fill: parent; radius: 24; color: "#30ffd23f"; border { width: 6; color: Style.gold } }
        Rays { anchors.centerIn: parent; size: root.width * 1.12; tint: "#d0ffe27a" }
        Item {
            id: parts
            anchors.fill: parent

            Sparkles { anchors.fill: parent; burst: 3; rate: 7; life: 0.7; size: 60 }
        }
    }
}
