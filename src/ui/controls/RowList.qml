import QtQuick
import Brivana

// A list that builds only the rows in view. Code fills it through a RowList field; a row's template fills its slot
// with `anchors.fill: parent`. With `horizontal` the rows are columns.
ListView {
    id: root
    property real rowSize: 140
    property bool horizontal: false
    property int rowCount: 0
    property Item newSlot
    property int newIndex
    signal slotAdded

    clip: true
    spacing: 20
    orientation: horizontal ? ListView.Horizontal : ListView.Vertical
    cacheBuffer: 0
    // A current row would be kept even out of view.
    onCountChanged: currentIndex = -1
    model: rowCount
    delegate: Item {
        id: slot
        required property int index
        width: root.horizontal ? root.rowSize : root.width - 22
        height: root.horizontal ? root.height - 22 : root.rowSize
        Component.onCompleted: {
            root.newSlot = slot
            root.newIndex = index
            root.slotAdded()
        }
    }

    ScrollHint { view: root; horizontal: root.horizontal }
    SidewaysWheel { view: root; enabled: root.horizontal }
}
