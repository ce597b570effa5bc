import QtQuick
import Brivana

// A line of text, after the symbols of a winning line if there is one.
Well {
    readonly property Item label: label
    readonly property var icons: Array.from(line.children).filter(it => it instanceof Picture)

    width: Math.max(560, line.width + 80)
    height: 66
    radius: height / 2
    tint: Style.night
    rim: Style.gold

    Row {
        id: line
        spacing: 8
        anchors.centerIn: parent

        Repeater { model: 5; Picture { width: 62; height: 62; visible: false } }
        Caption { id: label; width: Math.min(implicitWidth + 16, 1080); height: 62; color: "white" }
    }
}
