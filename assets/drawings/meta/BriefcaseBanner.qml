import QtQuick
import Brivana

Item {
    property alias text: ribbon.text
    property alias tone: ribbon.tint

    Ribbon { id: ribbon; size: 92; width: parent.width - 60; anchors.centerIn: parent }
}
