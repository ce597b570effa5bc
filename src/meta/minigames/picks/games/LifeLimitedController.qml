import QtQuick
import Brivana

Grid {
    property var m_PlayingField: Array.from({length: repeater.count}, (_, index) => repeater.itemAt(index))

    columns: 6
    spacing: 20
    Repeater { id: repeater; model: 12; LifeLimitedItem {} }
}
