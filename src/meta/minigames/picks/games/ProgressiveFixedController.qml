import QtQuick
import Brivana

Row {
    property var m_PlayingField: Array.from({length: repeater.count}, (_, index) => repeater.itemAt(index))

    spacing: 60
    Repeater { id: repeater; model: 3; ProgressiveFixedItem {} }
}
