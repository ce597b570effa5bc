import QtQuick
import Brivana

// What a machine's effects share: they fill their holder, and are given one of its pictures and its accent.
Item {
    property var picture: ""
    property color accent: Style.gold

    anchors.fill: parent
}
