import QtQuick
import Brivana

// What holds still on a card, drawn into one texture, with room for the shadows and tags that reach past its edge.
// What moves, such as sparkles, goes beside it: inside, it would have the whole face drawn again every frame.
Baked {
    default property alias content: face.data
    property real reach: 30

    x: -reach
    y: -reach
    width: parent.width + 2 * reach
    height: parent.height + 2 * reach

    Item {
        id: face
        x: parent.reach
        y: parent.reach
        width: parent.width - 2 * parent.reach
        height: parent.height - 2 * parent.reach
    }
}
