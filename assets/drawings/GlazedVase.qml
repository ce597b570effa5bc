import QtQuick
import QtQuick.Shapes
import Brivana

Item {
    id: vase
    property color tone: Style.blue
    property alias glyph: motif.glyph
    // Half widths.
    property real belly: 80
    property real neck: 26

    Shape {
        anchors.fill: parent
        antialiasing: true
        ShapePath {
            strokeColor: Qt.darker(vase.tone, 2.2)
            strokeWidth: 4
            fillGradient: LinearGradient {
                x1: 128 - vase.belly; x2: 128 + vase.belly
                GradientStop { position: 0; color: vase.tone }
                GradientStop { position: 0.28; color: Qt.lighter(vase.tone, 1.45) }
                GradientStop { position: 0.6; color: vase.tone }
                GradientStop { position: 1; color: Qt.darker(vase.tone, 1.9) }
            }
            PathSvg {
                readonly property real lip: vase.neck + 16
                readonly property real bulge: vase.belly - lip
                readonly property real taper: vase.belly - 34
                path: `M ${128 + lip} 22 c -38 70 ${bulge} 48 ${bulge} 118 c 0 50 ${12 - taper} 68 ${-taper} 92 h -68 `
                    + `c -12 -24 ${-taper} -42 ${-taper} -92 c 0 -70 ${bulge + 38} -48 ${bulge} -118 z`
            }
        }
    }
    Slab { x: 128 - width / 2; y: 10; width: 2 * vase.neck + 50; height: 22; radius: 11; tint: Style.gold; rimWidth: 2; lip: 3 }
    Slab { x: 80; y: 224; width: 96; height: 22; radius: 9; tint: Style.gold; rimWidth: 2; lip: 4 }
    Emoji { id: motif; size: 88; x: 84; y: 104 }
}
