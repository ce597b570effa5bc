import QtQuick
import Brivana

// A picture beside a heading and its bullets.
Item {
    id: root
    property alias picture: picture.source
    property alias heading: title.text
    property var bullets: []

    width: parent.width
    height: Math.max(320, words.height + 70)

    Card { anchors.fill: parent; tint: "#2f1270" }
    Glow { size: 380; tint: Style.pink; opacity: 0.7; anchors.centerIn: picture }
    Picture { id: picture; size: 230; x: 50; y: 44 }
    Column {
        id: words
        x: 330; y: 30
        width: parent.width - x - 50
        spacing: 16

        Title { id: title; size: 64; material: "gold"; width: parent.width; horizontalAlignment: Qt.AlignLeft }
        Repeater {
            model: root.bullets
            Row {
                required property string modelData
                spacing: 18

                Picture { source: "icons/star"; size: 42; y: 6 }
                Body { text: modelData; size: 40; width: words.width - 60; horizontalAlignment: Qt.AlignLeft }
            }
        }
    }
}
