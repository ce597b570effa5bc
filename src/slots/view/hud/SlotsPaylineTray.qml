import QtQuick
import Brivana

// Over the lines button: each button shows a share of the machine's paylines on the reels.
Slab {
    id: root
    readonly property Item row: row
    // The button whose lines show, or -1.
    property int selected: -1
    signal chosen()

    width: row.width + 48
    height: row.height + 96
    radius: 40
    tint: Style.night
    rim: Style.gold
    rimWidth: 5
    gloss: 0.2
    shadow: 30

    Caption { text: "SHOW PAYLINES"; size: 32; y: 14; width: parent.width }
    Row {
        id: row
        spacing: 12
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 24 }

        Repeater {
            model: 5
            PushButton {
                caption: "Show " + text + " lines"
                size: 50
                tint: index === root.selected ? Style.orange : "#7a35e0"
                implicitWidth: 104
                implicitHeight: 96
                onClicked: {
                    root.selected = index
                    root.chosen()
                }
            }
        }
    }
}
