import QtQuick
import Brivana

Item {
    id: vase
    property color tone: Style.blue
    property alias glyph: motif.glyph
    // Half widths.
    property real belly: 80
    property real neck: 26

    Canvas {
        anchors.fill: parent
        onPaint: {
            const pen = getContext("2d"), middle = 128, belly = vase.belly, neck = vase.neck
            pen.beginPath()
            for (const side of [-1, 1]) {
                pen.moveTo(middle, 22)
                pen.lineTo(middle + side * (neck + 16), 22)
                pen.bezierCurveTo(middle + side * (neck - 22), 92, middle + side * belly, 70, middle + side * belly, 140)
                pen.bezierCurveTo(middle + side * belly, 190, middle + side * 46, 208, middle + side * 34, 232)
                pen.lineTo(middle, 232)
            }
            const glaze = pen.createLinearGradient(middle - belly, 0, middle + belly, 0)
            glaze.addColorStop(0, vase.tone)
            glaze.addColorStop(0.28, Qt.lighter(vase.tone, 1.45))
            glaze.addColorStop(0.6, vase.tone)
            glaze.addColorStop(1, Qt.darker(vase.tone, 1.9))
            pen.strokeStyle = Qt.darker(vase.tone, 2.2)
            pen.lineWidth = 7
            pen.stroke()
            pen.fillStyle = glaze
            pen.fill()
        }
    }
    Slab { x: 128 - width / 2; y: 10; width: 2 * vase.neck + 50; height: 22; radius: 11; tint: Style.gold; rimWidth: 2; lip: 3 }
    Slab { x: 80; y: 224; width: 96; height: 22; radius: 9; tint: Style.gold; rimWidth: 2; lip: 4 }
    Emoji { id: motif; size: 88; x: 84; y: 104 }
}
