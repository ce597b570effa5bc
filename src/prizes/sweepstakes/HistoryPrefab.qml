import QtQuick
import QtQuick.Layouts
import Brivana

PrizeRowCard {
    id: root
    property alias winnerTypeIcon: icon
    property alias dateText: date
    property alias rankText: rank
    property alias prize: prize

    width: parent.width
    height: 170

    RowLayout {
        spacing: 24
        anchors { fill: parent; margins: 16; leftMargin: 24; rightMargin: 24 }

        Picture { id: icon; size: 132 }
        Title { text: root.game; size: 46; wrap: true; horizontalAlignment: Qt.AlignLeft; Layout.preferredWidth: 300 }
        Caption { id: date; size: 38; color: "white"; Layout.preferredWidth: 180 }
        Label {
            id: rank
            visible: text !== ""
            family: Style.displayFont
            size: 76
            outline: 0.07
            outlineColor: Style.night
            Layout.preferredWidth: 180
        }
        Well {
            Layout.fillWidth: true
            Layout.fillHeight: true

            PrizingDisplay { id: prize; look: "inline"; size: 96; fontSize: 52; anchors { fill: parent; margins: 14 } }
        }
    }
}
