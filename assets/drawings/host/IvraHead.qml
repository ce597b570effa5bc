import QtQuick
import QtQuick.Shapes
import Brivana

// Ivra's head with her hair, on a sheet of 260 x 300; her chin is at (130, 250).
Item {
    id: root
    width: 260
    height: 300

    readonly property color skin: "#c98a62"
    readonly property color skinShade: "#a86a46"
    readonly property color hair: "#2b1338"

    component Outline: Shape {
        id: outline
        property alias path: svg.path
        property color fill: "black"
        property color edge: "transparent"
        property real edgeWidth: 0
        anchors.fill: parent
        antialiasing: true
        ShapePath {
            fillColor: outline.fill
            strokeColor: outline.edge
            strokeWidth: outline.edgeWidth
            capStyle: ShapePath.RoundCap
            joinStyle: ShapePath.RoundJoin
            PathSvg { id: svg }
        }
    }

    // The hair that falls behind her shoulders.
    Outline {
        fill: root.hair
        path: "M 130 18 C 40 18 22 100 30 170 C 36 230 14 280 40 300 L 220 300 C 246 280 226 230 232 170 "
            + "C 240 100 220 18 130 18 z"
    }
    // Face.
    Outline {
        fill: root.skin
        edge: root.skinShade
        edgeWidth: 3
        path: "M 130 60 C 78 60 64 104 66 150 C 68 206 98 250 130 250 C 162 250 192 206 194 150 "
            + "C 196 104 182 60 130 60 z"
    }
    // Ears, with gold drops.
    Outline { fill: root.skin; path: "M 68 140 C 52 132 50 168 70 176 z" }
    Outline { fill: root.skin; path: "M 192 140 C 208 132 210 168 190 176 z" }
    Rectangle { x: 56; y: 176; width: 16; height: 16; radius: 8; color: Style.gold; border { width: 2; color: "#b07800" } }
    Rectangle { x: 188; y: 176; width: 16; height: 16; radius: 8; color: Style.gold; border { width: 2; color: "#b07800" } }
    Rectangle { x: 60; y: 194; width: 8; height: 22; radius: 4; color: Style.gold }
    Rectangle { x: 192; y: 194; width: 8; height: 22; radius: 4; color: Style.gold }
    // The swept fringe.
    Outline {
        fill: root.hair
        path: "M 62 150 C 54 70 110 36 150 42 C 200 48 214 100 198 150 C 190 118 176 100 160 92 "
            + "C 132 120 96 118 78 112 C 70 124 66 136 62 150 z"
    }
    Outline {
        fill: "transparent"
        edge: "#6a3a88"
        edgeWidth: 4
        path: "M 96 66 C 120 52 150 52 172 66"
    }
    // Brows.
    Outline { fill: "transparent"; edge: root.hair; edgeWidth: 6; path: "M 88 128 Q 104 118 118 126" }
    Outline { fill: "transparent"; edge: root.hair; edgeWidth: 6; path: "M 142 126 Q 156 118 172 128" }
    // Eyes.
    Repeater {
        model: [104, 156]
        Item {
            x: modelData - 16
            y: 138
            width: 32
            height: 36
            Rectangle { anchors.fill: parent; radius: 16; color: "white" }
            Rectangle { x: 5; y: 6; width: 22; height: 26; radius: 11; color: "#4a2a14" }
            Rectangle { x: 10; y: 12; width: 12; height: 14; radius: 6; color: "#120a06" }
            Rectangle { x: 16; y: 10; width: 7; height: 7; radius: 3.5; color: "white" }
        }
    }
    Outline { fill: "transparent"; edge: "#120a06"; edgeWidth: 5; path: "M 86 142 Q 104 130 122 140" }
    Outline { fill: "transparent"; edge: "#120a06"; edgeWidth: 5; path: "M 138 140 Q 156 130 174 142" }
    // Nose, blush and a smile.
    Outline { fill: "transparent"; edge: root.skinShade; edgeWidth: 4; path: "M 132 168 Q 138 186 126 192" }
    Rectangle { x: 78; y: 186; width: 34; height: 18; radius: 9; color: "#50ff4f86" }
    Rectangle { x: 148; y: 186; width: 34; height: 18; radius: 9; color: "#50ff4f86" }
    Outline { fill: "#d93a6a"; edge: "#9c1f47"; edgeWidth: 2; path: "M 104 208 Q 130 238 156 208 Q 130 218 104 208 z" }
    Outline { fill: "white"; path: "M 110 210 Q 130 220 150 210 Q 130 224 110 210 z" }
    // A jewel in her hair.
    Rectangle { x: 168; y: 72; width: 30; height: 30; radius: 6; rotation: 45; color: Style.pink; border { width: 3; color: Style.gold } }
    Rectangle { x: 178; y: 80; width: 8; height: 8; radius: 4; color: "#c0ffffff" }
}
