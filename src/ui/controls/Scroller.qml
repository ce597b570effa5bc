import QtQuick
import Brivana

// Scrolls its one child, a Row, Column or Grid. For a long list use a RowList.
Flickable {
    id: root
    property bool horizontal: false

    clip: true
    flickableDirection: horizontal ? Flickable.HorizontalFlick : Flickable.VerticalFlick
    contentWidth: horizontal ? contentItem.childrenRect.width + 2 * contentItem.childrenRect.x : width
    contentHeight: horizontal ? height : contentItem.childrenRect.height + 2 * contentItem.childrenRect.y

    ScrollHint { view: root; horizontal: root.horizontal }
    SidewaysWheel { view: root; enabled: root.horizontal }
}
