import QtQuick
import Brivana

Column {
    id: root
    readonly property var m_column: Array.from(children).filter(child => child instanceof BingoHistoryColumn)

    Repeater {
        model: 5
        BingoHistoryColumn { required property int index; column: index; width: root.width; height: root.height / 5 }
    }
}
