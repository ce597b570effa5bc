import QtQuick
import Brivana

// Throws coins up from its position.
Particles {
    sources: ["icons/coin"]
    burst: 12
    rate: 26
    life: 2
    size: 130
    speed: 1900
    spread: 70
    gravity: 2300
    spin: 260
}
