import QtQuick
import Brivana

// A row of cards that fits itself into its parent, scrolls sideways, and rises when it is shown.
Scroller {
    id: root
    default property alias cards: row.data
    readonly property Item row: row
    // Room for the cards' tags and shadows.
    readonly property real margin: 40
    readonly property real fit: Math.min(1.06, (height - 2 * margin) / Style.cardHeight, Math.max(0.9, width / 1900))

    anchors.fill: parent
    horizontal: true
    contentWidth: (row.width + 2 * row.inset) * fit

    Row {
        id: row
        readonly property real inset: 24
        property real arrival: 1

        parent: root.contentItem
        // In the middle when it is short, so that a few cards on a wide screen leave no side empty.
        x: Math.max(inset * root.fit, (root.width - width * root.fit) / 2)
        y: (root.height - height * root.fit) / 2 - 6 + 70 * (1 - arrival)
        height: Style.cardHeight
        spacing: Style.gap
        scale: root.fit
        transformOrigin: Item.TopLeft
        opacity: arrival

        NumberAnimation on arrival {
            running: root.visible
            from: 0
            to: 1
            duration: 320
            easing.type: Easing.OutCubic
        }
    }
}
