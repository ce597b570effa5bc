import QtQuick
import Brivana

// `Pulse on scale {}` draws the eye. In a part that is mostly hidden, add `running: part.visible`.
NumberAnimation {
    from: 1
    to: 1.07
    duration: 1200
    easing.type: Easing.SineCurve
    loops: Animation.Infinite
}
