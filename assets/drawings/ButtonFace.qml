import QtQuick
import Brivana

// A button without its caption, for code that swaps pictures.
Item {
    property alias tone: face.tint

    Slab { id: face; anchors { fill: parent; margins: 6; bottomMargin: 18 } radius: 54; rim: Style.gold; rimWidth: 7; lip: 12 }
}
