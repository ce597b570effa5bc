import QtQuick
import Brivana

// Clipped, so that the tiles slide out from behind the lobby's tabs.
Item {
    id: root
    property bool compact: false
    readonly property real hiddenOffset: -275
    readonly property real restingOffset: 10
    property alias offset: column.x
    readonly property list<Item> featuredContent: [first, second, third]
    readonly property real tileHeight: Math.min(360, (height - 2 * column.y - 2 * column.spacing) / 3)

    width: Style.featuredWidth
    scale: compact ? Style.featuredCompactScale : 1
    transformOrigin: Item.TopLeft
    clip: true

    Column {
        id: column
        x: root.restingOffset
        y: 34
        spacing: 22
        FeaturedContentItem { id: first; height: root.tileHeight; compact: root.compact }
        FeaturedContentItem { id: second; height: root.tileHeight; compact: root.compact }
        Item {
            // On a narrow screen a machine's frame needs this place.
            visible: !root.compact || root.parent.width > 2300
            width: third.width
            height: third.height
            FeaturedContentItem { id: third; height: root.tileHeight; compact: root.compact }
        }
    }
}
