import QtQuick
import Brivana

// A part of a cell that can be lifted. Lifting escapes the reels' mask, so it can crop itself to the window instead.
Item {
    id: root
    default property alias content: face.data
    required property Item cell
    property bool cropped: false
    readonly property Item face: face

    y: cropped ? -cell.row * cell.height : 0
    width: cell.width
    height: cell.height * (cropped ? 3 : 1)
    clip: cropped

    Item { id: face; y: -root.y; width: root.cell.width; height: root.cell.height }
}
