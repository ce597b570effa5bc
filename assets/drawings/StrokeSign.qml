import QtQuick
import QtQuick.Shapes
import Brivana

// A white sign in round strokes, over its own shadow.
Item {
    id: root
    // In SVG's notation.
    property string path

    Repeater {
        model: [{tone: "#60000000", drop: 6}, {tone: "white", drop: 0}]
        Shape {
            id: stroke
            required property var modelData
            y: modelData.drop
            ShapePath {
                strokeColor: stroke.modelData.tone
                strokeWidth: 19
                fillColor: "transparent"
                capStyle: ShapePath.RoundCap
                joinStyle: ShapePath.RoundJoin
                PathSvg { path: root.path }
            }
        }
    }
}
