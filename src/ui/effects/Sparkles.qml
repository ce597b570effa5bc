import QtQuick
import Brivana

// Stars that twinkle anywhere in its rectangle.
Particles {
    sources: ["effects/sparkle"]
    tints: ["white", "#fff3a0", "#ffc2ea"]
    rate: 6
    life: 1.4
    size: 76
    speed: 20
    twinkle: true
}
