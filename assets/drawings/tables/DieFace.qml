import QtQuick
import Brivana

// A die showing one to six pips.
Item {
    id: die
    property int value: 1
    readonly property var pips: ({
        1: [[1, 1]], 2: [[0, 0], [2, 2]], 3: [[0, 0], [1, 1], [2, 2]], 4: [[0, 0], [2, 0], [0, 2], [2, 2]],
        5: [[0, 0], [2, 0], [1, 1], [0, 2], [2, 2]], 6: [[0, 0], [2, 0], [0, 1], [2, 1], [0, 2], [2, 2]]
    })[value]

    Slab { x: 14; y: 14; width: 228; height: 228; radius: 46; tint: "#fffdf6"; rim: "#d8cbe8"; rimWidth: 6; gloss: 0.3; lip: 14 }
    Repeater {
        model: die.pips
        Rectangle {
            x: 60 + modelData[0] * 68 - 20; y: 56 + modelData[1] * 68 - 20
            width: 44; height: 44; radius: 22; antialiasing: true
            color: die.value === 1 ? "#d3203a" : "#241a3a"
        }
    }
}
