import QtQuick
import Brivana

// A tile or row on a panel or backdrop.
Slab {
    tint: "#3d1a85"
    rim: "#7a4fdc"
    radius: 36
    gloss: 0.1
    lip: 8
}
