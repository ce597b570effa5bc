import QtQuick
import Brivana

// One shower over its whole parent, each time it is shown.
Particles {
    y: parent.height * 0.2
    width: parent.width
    sources: ["effects/confetti"]
    tints: ["#ffd23f", "#f0358f", "#2a9df4", "#35c93a", "#ffffff", "#f58a1f"]
    burst: 70
    life: 2.4
    size: 52
    speed: 900
    spread: 150
    gravity: 1100
    spin: 420
}
