import QtQuick
import Brivana

// A drum of digits that comes to rest on `digit`, or on a blank for -1, as `progress` reaches 1.
Slab {
    id: root
    property int digit: 0
    property real progress: 1
    property int turns: 20
    // How many cells the drum still has to turn.
    readonly property real remaining: (1 - progress) * turns

    width: 280
    height: 400
    radius: 40
    tint: Style.cream
    rim: Style.gold
    rimWidth: 8
    gloss: 0.3
    lip: 0
    sunken: true

    Item {
        id: window
        clip: true
        anchors { fill: parent; margins: 10 }

        Repeater {
            model: 2
            Title {
                required property int index
                readonly property int cell: Math.floor(root.remaining) + index

                visible: cell !== 0 || root.digit >= 0
                text: (root.digit + 11 * (cell + 10)) % 10
                size: 330
                material: "green"
                width: window.width
                height: window.height
                y: (cell - root.remaining) * height
            }
        }
    }
}
