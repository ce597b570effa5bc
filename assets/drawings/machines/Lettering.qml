import QtQuick
import Brivana

// The kit's display text over again: were the machines to use the kit, each edit of it would bake them all anew.
Label {
    property color tint: "#ffc93a"

    family: "Lilita One"
    color: Qt.tint(tint, "#b8ffffff")
    footTint: tint
    outlineColor: Qt.darker(tint, 4.5)
    outline: 0.08
    drop: 0.06
}
