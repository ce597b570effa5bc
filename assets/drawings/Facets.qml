import QtQuick
import QtQuick.Shapes
import Brivana

// A regular polygon or star, shaded as if it were cut and lit from the upper left.
Item {
    id: root

    property color tone: Style.gold
    property int corners: 6
    // Every second corner lies at this share of the radius: below 1 for a star.
    property real notch: 1
    // The share of the radius that the flat top takes.
    property real table: 0.55

    component Face: Shape {
        id: face
        property var points
        property color fill
        property color edge
        property real edgeWidth
        anchors.fill: parent
        antialiasing: true
        ShapePath {
            fillColor: face.fill
            strokeColor: face.edge
            strokeWidth: face.edgeWidth
            joinStyle: ShapePath.RoundJoin
            PathPolyline { path: face.points.concat([face.points[0]]) }
        }
    }

    function corner(index, share) {
        const angle = 2 * Math.PI * index / corners
        const reach = share * width * 0.47 * (index % 2 ? notch : 1)
        return Qt.point(width / 2 + reach * Math.sin(angle), height / 2 - reach * Math.cos(angle))
    }
    function outline(share) {
        return Array.from({ length: corners }, (_, index) => corner(index, share))
    }

    Face { points: root.outline(1); fill: root.tone; edge: Qt.darker(root.tone, 2.2); edgeWidth: root.width * 0.05 }
    Repeater {
        model: root.corners
        Face {
            required property int index
            readonly property int next: (index + 1) % root.corners
            points: [root.corner(index, 1), root.corner(next, 1), root.corner(next, root.table), root.corner(index, root.table)]
            fill: Qt.lighter(root.tone, 1 + 0.35 * Math.cos(2 * Math.PI * (index + 0.5) / root.corners + Math.PI / 4))
            edge: Qt.lighter(root.tone, 1.4)
            edgeWidth: root.width * 0.008
        }
    }
    Face {
        points: root.outline(root.table)
        fill: Qt.lighter(root.tone, 1.15)
        edge: Qt.lighter(root.tone, 1.6)
        edgeWidth: root.width * 0.012
    }
    Light { width: root.width * 0.5; height: width; x: width * 0.44; y: width * 0.4; tint: "#a0ffffff" }
}
