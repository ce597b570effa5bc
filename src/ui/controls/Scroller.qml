import QtQuick
import Brivana

// Scrolls its one child, a Row, Column or Grid. For a long list use a RowList.
Flickable {
    id: root
    property bool horizontal: false
    readonly property Item body: contentItem.children[contentItem.children.length - 1] ?? null

    clip: true
    flickableDirection: horizontal ? Flickable.HorizontalFlick : Flickable.VerticalFlick
    contentWidth: horizontal && body ? body.width + 2 * body.x : width
    contentHeight: !horizontal && body ? body.height + 2 * body.y : height

    Culler { parent: root; view: root }
    ScrollHint { view: root; horizontal: root.horizontal }
    SidewaysWheel { view: root; enabled: root.horizontal }
}
