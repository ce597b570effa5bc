import QtQuick
import QtQuick.Layouts
import Brivana

// A row of the inbox screen: a picture, one or two lines, and a button.
Card {
    id: root
    readonly property Item picture: portrait
    readonly property Item headline: headline
    readonly property Item detail: detail
    readonly property Item button: button
    // Shown bare until a player's own picture arrives.
    property alias icon: icon.source
    // A small picture on the corner of the large one.
    property alias sticker: sticker.source
    property alias headlineText: headline.text
    property alias detailText: detail.text
    property alias buttonText: button.text
    property alias buttonTint: button.tint
    property real leastHeight: 200

    width: parent ? parent.width : 0
    height: Math.max(leastHeight, row.implicitHeight + 48)

    RowLayout {
        id: row
        spacing: Style.gap
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: 30 }

        Well {
            radius: width / 2
            rim: Style.gold
            rimWidth: 5
            implicitWidth: 152
            implicitHeight: 152

            Picture { id: icon; visible: portrait.empty; source: "social/player"; size: 112; anchors.centerIn: parent }
            Picture { id: portrait; mode: Picture.Cover; radius: width / 2; anchors { fill: parent; margins: 6 } }
            Picture { id: sticker; size: 80; rotation: 10; x: 92; y: 82 }
        }
        ColumnLayout {
            spacing: 2
            Body { id: headline; size: 48; horizontalAlignment: Text.AlignLeft; Layout.maximumHeight: 480 }
            Caption { id: detail; visible: text !== ""; horizontalAlignment: Text.AlignLeft; Layout.fillWidth: true }
        }
        StatusButton { id: button }
    }
}
