import QtQuick
import Brivana

Item {
    property alias word: tag.text
    property alias tone: tag.tint

    Tag { id: tag; size: 56; maximumWidth: parent.width - 24; rotation: -3; anchors.centerIn: parent }
}
