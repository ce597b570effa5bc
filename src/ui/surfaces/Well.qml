import QtQuick
import Brivana

// A sunken surface for numbers and prizes.
Slab {
    tint: "#e6150530"
    rim: "#7a4fdc"
    rimWidth: 3
    radius: 30
    lip: 0
    sunken: true
}
