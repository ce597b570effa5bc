import QtQuick
import Brivana

// The gold-rimmed board of a popup.
Slab {
    radius: 60
    rim: Style.gold
    rimWidth: 10
    gloss: 0.14
    lip: 14
    shadow: 50
}
