import QtQuick
import Brivana

Touchable {
    property alias text: label.text
    property alias picture: picture.source
    property alias tint: card.tint

    implicitWidth: 490
    implicitHeight: 136

    Card { id: card; gloss: 0.25; rim: Qt.lighter(tint, 1.6); anchors.fill: parent }
    Picture { id: picture; size: 104; x: 22; anchors.verticalCenter: parent.verticalCenter }
    Title { id: label; size: 50; horizontalAlignment: Qt.AlignLeft; anchors { fill: parent; leftMargin: 146; rightMargin: 20 } }
}
