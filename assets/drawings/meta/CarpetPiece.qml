import QtQuick
import Brivana

Furnishing {
    id: root

    component Border: Form {
        property real inset
        readonly property real side: inset * 3.4
        path: root.cut === "round" ? `M${side} 120 a${650 - side} ${120 - inset} 0 1 0 ${1300 - 2 * side} 0 `
                                     + `a${650 - side} ${120 - inset} 0 1 0 ${2 * side - 1300} 0 Z`
            : `M${170 + inset * 1.4} ${inset} H${1130 - inset * 1.4} L${1300 - side} ${240 - inset} H${side} Z`
        foot: Qt.darker(tint, 1.1)
    }

    Border { inset: 4; tint: root.cloth; edge: root.trim; edgeWidth: 6 }
    Border { inset: 20; tint: root.accent }
    Border { inset: 32; tint: Qt.darker(root.cloth, 1.2) }
    Weave {
        piece: root; x: 275; y: 62; width: 750; height: 250; step: 62.5; opacity: 0.65
        transform: Scale { yScale: 0.47 }
    }
}
