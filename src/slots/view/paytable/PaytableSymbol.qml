import QtQuick
import Brivana

// A symbol and what five, four, three and two of it pay.
Well {
    id: root
    property alias picture: picture.source
    property var pays: []

    width: 520
    height: 200

    Picture { id: picture; x: 24; size: 176; anchors.verticalCenter: parent.verticalCenter }
    Column {
        x: 240
        anchors.verticalCenter: parent.verticalCenter

        Repeater {
            model: root.pays
            Title { visible: modelData !== "0" && modelData !== ""; size: 38; text: `<color=yellow>${5 - index}x</color>   ${modelData}` }
        }
    }
}
