import QtQuick
import Brivana

Item {
    id: root
    property alias holder: root
    property alias cardBorder: border
    property alias bingoObj: banner
    property alias bingoButton: call
    readonly property var cells: Array.from(grid.children).filter(child => child instanceof BingoCell)

    readonly property real margin: 26
    readonly property real gap: 9
    readonly property real cellWidth: (width - 2 * margin - 4 * gap) / 5

    width: 780
    height: 810

    // The face changes only when a number is dealt or daubed: drawn once, it costs one quad a frame.
    Baked {
        anchors.fill: parent

        Picture { id: border; anchors.fill: parent; mode: Picture.Stretch }
        Row {
            id: letters
            x: root.margin
            y: root.margin
            spacing: root.gap
            Repeater {
                model: 5
                BingoLetter {
                    required property int index
                    column: index
                    width: root.cellWidth
                    height: root.height / 8.4
                }
            }
        }
        Grid {
            id: grid
            anchors { fill: parent; margins: root.margin; topMargin: letters.y + letters.height + 18; bottomMargin: 34 }
            rows: 5
            flow: Grid.TopToBottom
            spacing: root.gap
            Repeater {
                model: 25
                BingoCell {
                    required property int index
                    m_type: Math.floor(index / 5)
                    width: root.cellWidth
                    height: (grid.height - 4 * root.gap) / 5
                }
            }
        }
    }
    // Over the letters, where it hides no number and shows even on a card that is scrolled half away.
    PushButton {
        id: call
        visible: false
        text: "BINGO!"
        rim: Style.gold
        size: 96
        // The letters' own place: they are inside the face, which fills the card.
        x: letters.x - 10
        y: letters.y - 10
        width: letters.width + 20
        height: letters.height + 20
        Pulse on scale { running: call.visible; to: 1.04; duration: 700 }
        Sparkles { anchors.fill: parent }
    }
    Item {
        id: banner
        visible: false
        anchors.fill: parent
        Rectangle { anchors.fill: parent; anchors.margins: 8; radius: 38; color: "#b014062e" }
        Rays { size: root.width; tint: "#e0ffd23f"; anchors.centerIn: parent }
        Picture { source: "icons/trophy"; size: 280; anchors { centerIn: parent; verticalCenterOffset: -150 } }
        Ribbon {
            text: "BINGO!"
            size: 120
            width: 620
            rotation: -7
            anchors { centerIn: parent; verticalCenterOffset: 90 }
            NumberAnimation on scale {
                running: banner.visible
                from: 0; to: 1; duration: 600
                easing.type: Easing.OutBack
            }
        }
        Sparkles { anchors.fill: parent }
        Confetti {}
    }
}
