import QtQuick
import QtQuick.Shapes
import Brivana

// Ivra standing in her gown, one hand on her hip, on a sheet of 420 x 900. Her waving arm is a picture of its own,
// hung at her shoulder, (292, 318) of this sheet.
Item {
    id: root
    property color gown: "#8a2be2"

    Item {
        width: 420
        height: 900
        scale: root.width / width
        transformOrigin: Item.TopLeft

        component Outline: Shape {
            id: outline
            property alias path: svg.path
            property color fill: "black"
            property color edge: "transparent"
            property real edgeWidth: 0
            property var gradient: null
            anchors.fill: parent
            antialiasing: true
            ShapePath {
                fillColor: outline.fill
                fillGradient: outline.gradient
                strokeColor: outline.edge
                strokeWidth: outline.edgeWidth
                capStyle: ShapePath.RoundCap
                joinStyle: ShapePath.RoundJoin
                PathSvg { id: svg }
            }
        }

        // Shadow at her feet.
        Rectangle { x: 70; y: 864; width: 280; height: 34; radius: 17; color: "#50000000" }
        // Neck and shoulders.
        Outline {
            fill: "#c98a62"
            edge: "#a86a46"
            edgeWidth: 3
            path: "M 184 230 L 184 282 C 150 292 124 300 118 330 L 302 330 C 296 300 270 292 236 282 L 236 230 z"
        }
        // The arm on her hip, behind the gown's edge.
        Outline {
            fill: "transparent"
            edge: "#c98a62"
            edgeWidth: 36
            path: "M 128 326 C 96 370 70 410 92 446 C 110 470 140 478 164 478"
        }
        Rectangle { x: 70; y: 396; width: 44; height: 16; radius: 8; rotation: 70; color: Style.gold }
        // The gown: a sweetheart top, a narrow waist and a flared hem.
        Outline {
            edge: "#3c0a66"
            edgeWidth: 4
            gradient: LinearGradient {
                x1: 60; x2: 360
                GradientStop { position: 0; color: Qt.darker(root.gown, 1.5) }
                GradientStop { position: 0.35; color: Qt.lighter(root.gown, 1.45) }
                GradientStop { position: 0.6; color: root.gown }
                GradientStop { position: 1; color: Qt.darker(root.gown, 1.8) }
            }
            path: "M 130 330 C 150 312 180 318 210 340 C 240 318 270 312 290 330 C 296 380 280 410 270 440 "
                + "C 300 500 312 560 292 650 C 284 700 300 780 370 880 L 50 880 C 120 780 136 700 128 650 "
                + "C 108 560 120 500 150 440 C 140 410 124 380 130 330 z"
        }
        // A gold belt and a slit of light down the skirt.
        Outline { fill: Style.gold; edge: "#b07800"; edgeWidth: 2; path: "M 148 434 C 190 448 230 448 272 434 L 268 456 C 228 470 192 470 152 456 z" }
        Outline { fill: "#40ffffff"; path: "M 226 470 C 250 560 250 700 300 880 L 270 880 C 236 720 232 580 226 470 z" }
        Repeater {
            model: [[170, 380], [250, 372], [206, 520], [160, 610], [262, 640], [196, 760], [130, 830], [300, 810]]
            Item {
                x: modelData[0] - 9
                y: modelData[1] - 9
                width: 18
                height: 18
                rotation: 45
                Rectangle { anchors.centerIn: parent; width: 18; height: 4; radius: 2; color: "#e0ffffff" }
                Rectangle { anchors.centerIn: parent; width: 4; height: 18; radius: 2; color: "#e0ffffff" }
            }
        }
        // A necklace.
        Outline { fill: "transparent"; edge: Style.gold; edgeWidth: 5; path: "M 186 286 Q 210 312 234 286" }
        Rectangle { x: 202; y: 298; width: 16; height: 16; radius: 8; color: Style.pink; border { width: 3; color: Style.gold } }

        IvraHead { x: 80; y: 0 }
    }
}
