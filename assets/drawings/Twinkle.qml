import QtQuick
import QtQuick.Shapes
import Brivana

// A four-pointed star in its own glow.
Item {
    id: root

    Light { anchors { fill: parent; margins: root.width * 0.12 } tint: "#b0ffffff" }
    Shape {
        transform: Scale { xScale: root.width / 100; yScale: root.height / 100 }
        ShapePath {
            strokeWidth: -1
            PathSvg { path: "M50 0 Q53 47 100 50 Q53 53 50 100 Q47 53 0 50 Q47 47 50 0" }
        }
    }
}
