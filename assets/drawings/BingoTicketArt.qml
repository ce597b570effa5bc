import QtQuick
import Brivana

// A small bingo card with a daubed diagonal.
Item {
    id: root
    readonly property real cell: width * 0.172

    Slab { anchors.fill: parent; radius: root.width / 11; tint: "#3a1580"; rim: Style.gold; rimWidth: root.width / 45 }
    Grid {
        columns: 5
        anchors.centerIn: parent

        Repeater {
            model: 30

            Item {
                id: place
                required property int index
                readonly property int column: index % 5
                readonly property int row: Math.floor(index / 5) - 1

                width: root.cell
                height: root.cell

                Rectangle {
                    anchors { fill: parent; margins: 2 }
                    radius: place.row < 0 || place.row === place.column ? width / 2 : width / 7
                    color: place.row < 0 ? [Style.red, Style.orange, Style.green, Style.blue, "#a04cf0"][place.column]
                         : place.row === place.column ? Style.pink : Style.cream
                }
                Label {
                    anchors.fill: parent
                    family: Style.displayFont
                    size: root.cell * 0.58
                    text: place.row < 0 ? "BINGO"[place.column] : 15 * place.column + 1 + place.index * 11 % 14
                    color: place.row < 0 || place.row === place.column ? "white" : Style.plum
                }
            }
        }
    }
}
