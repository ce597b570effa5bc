import QtQuick
import Brivana
import "Outlines.js" as Outlines

// The land of a scene, 1600 x 900, in layers that fade into the horizon.
Item {
    id: root
    property var colors
    property string kind: "meadow"
    readonly property color distance: Qt.tint(colors.horizon, Qt.alpha(colors.sky, 0.6))
    // From far to near: outline, base, rise and, unless it is the land's, a colour.
    readonly property var layers: ({
        meadow: [["hills", 540, 170], ["puffs", 620, 90], ["hills", 690, 90], ["dunes", 780, 70]],
        mountains: [["peaks", 600, 380], ["peaks", 650, 240], ["firs", 700, 120], ["dunes", 770, 80]],
        forest: [["firs", 540, 340], ["firs", 630, 290], ["firs", 710, 220], ["dunes", 770, 70]],
        canyon: [["mesas", 580, 290], ["mesas", 650, 190], ["dunes", 690, 60], ["dunes", 780, 60]],
        desert: [["pyramids", 600, 300], ["dunes", 640, 90], ["dunes", 710, 90], ["dunes", 790, 70]],
        coast: [["hills", 500, 60], ["flat", 500, 10, "#1aa7e0"], ["waves", 590, 16, "#22c4e0"],
                ["waves", 670, 20, "#8fe9ee"], ["dunes", 750, 70]],
        sea: [["peaks", 520, 150], ["waves", 540, 24], ["waves", 620, 34], ["waves", 700, 42], ["waves", 790, 50]],
        reef: [["hills", 600, 260], ["spikes", 690, 220], ["puffs", 730, 110], ["dunes", 780, 60, "#e8c98a"]],
        cave: [["spikes", 600, 330], ["spikes", 690, 240], ["spikes", 760, 130], ["dunes", 790, 50]],
        city: [["towers", 640, 460], ["towers", 720, 380], ["flat", 730, 10]],
        castle: [["peaks", 560, 300], ["walls", 660, 340], ["hills", 710, 80], ["dunes", 790, 60]],
        stadium: [["flat", 420, 60, "#39467c"], ["flat", 610, 10, "#e8eefc"], ["flat", 640, 10], ["flat", 720, 10]],
        clouds: [["peaks", 620, 360], ["puffs", 640, 110, "#cfdcff"], ["puffs", 720, 110, "#e8eeff"],
                 ["puffs", 810, 110, "#ffffff"]]
    })[kind]

    Repeater {
        model: root.layers.length
        Ridge {
            id: ridge
            required property int index
            readonly property var plan: root.layers[index]
            readonly property real haze: 0.62 * (1 - index / (root.layers.length - 1))

            outline: plan[0]; base: plan[1]; rise: plan[2]; seed: index + 1
            tint: plan[3] ?? Qt.tint(root.colors.land, Qt.alpha(root.distance, haze))
            crest: outline === "peaks" && index === 0 ? Qt.tint(tint, "#e0ffffff") : tint
            // Mist at its foot sets the next layer off.
            foot: haze > 0 ? Qt.tint(tint, Qt.alpha(root.colors.horizon, 0.5)) : Qt.darker(tint, 1.4)

            Repeater {
                model: ridge.outline === "towers" ? ridge.windows() : root.kind === "stadium" && !ridge.index ? ridge.crowd() : []
                Rectangle {
                    required property var modelData
                    x: modelData.x; y: modelData.y; width: 13; height: 16
                    radius: ridge.outline === "towers" ? 2 : 7
                    color: ["#ffe9a0", root.colors.accent, root.colors.frame][modelData.shade % 3]
                    opacity: 0.9 - ridge.haze * 0.7
                }
            }

            function grid(left, top, columns, rows) {
                return Array.from({ length: columns * rows }, (_, cell) => ({
                    x: left + cell % columns * 23, y: top + Math.floor(cell / columns) * 30,
                    shade: Math.floor(Outlines.scatter(cell, left) * 6)
                }))
            }
            function windows() {
                const roofs = skyline.filter((_, point) => point % 8 === 1)
                return [].concat(...roofs.map(roof => grid(roof.x + 16, roof.y + 18, 3, Math.floor((base - roof.y) / 34))))
                         .filter(window => window.shade < 3)
            }
            function crowd() { return grid(0, 380, 70, 7) }
        }
    }
}
