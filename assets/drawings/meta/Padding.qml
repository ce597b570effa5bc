import QtQuick
import Brivana

// A board or a cushion.
Slab {
    radius: 8
    rim: "#70201008"
    rimWidth: 3
    gloss: 0.12
    lip: 0
}
