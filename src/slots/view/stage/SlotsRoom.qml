import QtQuick
import Brivana

// What the top bar, its strip and the HUD leave free, with the cabinet's place centred and scaled in it.
Item {
    id: room
    default property alias content: place.data
    // The stage's own scale, which the margins, given in canvas units, are divided by.
    required property real stageScale
    // What a side panel takes at the left.
    readonly property real side: SlotsGrid.sidePanelWidth / stageScale

    anchors {
        fill: parent
        topMargin: (Style.headerHeight + SlotsGrid.stripHeight) / stageScale
        bottomMargin: (SlotsGrid.hudHeight + 22) / stageScale
    }

    Item {
        id: place
        anchors.centerIn: parent
        // Centred on the screen where that clears a side panel, else centred on what the panel leaves.
        anchors.horizontalCenterOffset: Math.max(0, room.side + (200 + width / 2) * scale - parent.width / 2)
        width: SlotsGrid.width
        height: SlotsGrid.height
        scale: Math.min(parent.height / (height + 2 * SlotsGrid.rim), (parent.width - room.side) / (width + 400))
    }
}
