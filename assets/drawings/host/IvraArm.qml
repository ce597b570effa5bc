import QtQuick
import QtQuick.Shapes
import Brivana

// Ivra's free arm hanging from her shoulder at (60, 24), with an open hand at its foot, on a sheet of 120 x 330.
Item {
    id: root

    Item {
        width: 120
        height: 330
        scale: root.width / width
        transformOrigin: Item.TopLeft

        Shape {
            anchors.fill: parent
            antialiasing: true
            ShapePath {
                fillColor: "transparent"
                strokeColor: "#c98a62"
                strokeWidth: 36
                capStyle: ShapePath.RoundCap
                PathSvg { path: "M 60 24 C 66 110 58 170 60 236" }
            }
            // The hand: a palm and four fingers spread, the thumb aside.
            ShapePath {
                fillColor: "#c98a62"
                strokeColor: "#a86a46"
                strokeWidth: 3
                joinStyle: ShapePath.RoundJoin
                PathSvg {
                    path: "M 36 236 C 30 262 34 284 40 300 C 42 318 48 322 52 304 C 54 322 60 326 64 306 "
                        + "C 68 324 74 324 76 302 C 80 316 88 314 86 292 C 88 276 100 262 106 248 "
                        + "C 110 238 100 232 92 242 C 86 250 84 254 84 236 z"
                }
            }
        }
        Rectangle { x: 38; y: 200; width: 44; height: 16; radius: 8; color: Style.gold; border { width: 2; color: "#b07800" } }
    }
}
