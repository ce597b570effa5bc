import QtQuick
import Brivana

// A regular polygon or star, shaded as if it were cut and lit from the upper left.
Canvas {
    property color tone: Style.gold
    property int corners: 6
    // Every second corner lies at this share of the radius: below 1 for a star.
    property real notch: 1
    // The share of the radius that the flat top takes.
    property real table: 0.55

    function corner(index, share) {
        const angle = 2 * Math.PI * index / corners
        const reach = share * width * 0.47 * (index % 2 ? notch : 1)
        return Qt.point(width / 2 + reach * Math.sin(angle), height / 2 - reach * Math.cos(angle))
    }
    function ring(share) {
        return Array.from({ length: corners }, (_, index) => corner(index, share))
    }
    function face(points, fill, edge, edgeWidth) {
        const pen = getContext("2d")
        pen.beginPath()
        points.forEach((point, index) => index ? pen.lineTo(point.x, point.y) : pen.moveTo(point.x, point.y))
        pen.closePath()
        pen.fillStyle = fill
        pen.strokeStyle = edge
        pen.lineWidth = edgeWidth
        pen.lineJoin = "round"
        pen.fill()
        pen.stroke()
    }

    onPaint: {
        const shine = Qt.lighter(tone, 1.5)
        const outer = ring(1), inner = ring(table)
        face(outer, tone, Qt.darker(tone, 2.2), width * 0.05)
        for (let index = 0; index < corners; ++index) {
            const next = (index + 1) % corners
            const light = Math.cos(2 * Math.PI * (index + 0.5) / corners + Math.PI / 4)
            face([outer[index], outer[next], inner[next], inner[index]], Qt.lighter(tone, 1 + 0.35 * light), shine, width * 0.008)
        }
        const top = getContext("2d").createLinearGradient(0, height * 0.2, 0, height * 0.8)
        top.addColorStop(0, Qt.lighter(tone, 1.4))
        top.addColorStop(1, tone)
        face(inner, top, shine, width * 0.012)
    }
}
