import QtQuick
import Brivana

// What a list shows when it has nothing, or could not be loaded.
Column {
    property alias picture: picture.source
    property alias text: message.text

    width: Math.min(parent.width - 80, 1100)
    spacing: 24

    Picture { id: picture; size: 240; anchors.horizontalCenter: parent.horizontalCenter }
    Body { id: message; width: parent.width; color: Style.lilac; size: 48 }
}
