import QtQuick
import Brivana

// Hangs under the counter that is its parent.
Slab {
    id: root
    property alias picture: picture.source
    readonly property Item timeText: label

    visible: false
    width: label.implicitWidth + 70
    height: 46
    radius: 23
    rim: Style.gold
    rimWidth: 3
    lip: 0
    gloss: 0.3
    anchors { top: parent.bottom; topMargin: -2; right: parent.right; rightMargin: 14 }

    Picture { id: picture; size: 56; x: -6; y: -8 }
    Title { id: label; size: 34; x: 52; height: parent.height; outlineColor: Qt.darker(root.tint, 2.8) }
}
