import QtQuick
import Brivana

// Four rows, climbed from the bottom; a played row keeps its place.
Column {
    id: field
    readonly property int rows: 4
    property var m_PlayingField: Array.from({length: repeater.count}, (_, index) => repeater.itemAt(repeater.count - 1 - index))
    readonly property string m_StaticPrize: "picks/treasure"
    readonly property string m_SpecialPrize: "picks/star"
    readonly property string m_LosingPrize: "picks/bomb"

    spacing: 14
    Repeater {
        id: repeater
        model: field.rows
        Row {
            property var cells: Array.from({length: tiles.count}, (_, index) => tiles.itemAt(index).tile)
            spacing: 14
            Repeater {
                id: tiles
                model: 5
                Item {
                    readonly property Item tile: tile
                    width: 230
                    height: 210
                    Card { anchors { fill: parent; margins: 10 } tint: "#241048"; rim: "#4a2f86" }
                    ProgressiveMultiplierItem { id: tile }
                }
            }
        }
    }
}
