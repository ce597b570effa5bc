import QtQuick
import Brivana

// What the top bar, its strip and the HUD leave free, with the cabinet's place centred and scaled in it.
Item {
    default property alias content: place.data
    // The stage's own scale, which the margins, given in canvas units, are divided by.
    required property real stageScale

    anchors {
        fill: parent
        leftMargin: SlotsGrid.sidePanelWidth / stageScale
        topMargin: (Style.headerHeight + SlotsGrid.stripHeight) / stageScale
        bottomMargin: (SlotsGrid.hudHeight + 22) / stageScale
    }

    Item {
        id: place
        anchors.centerIn: parent
        width: SlotsGrid.width
        height: SlotsGrid.height
        scale: Math.min(parent.height / (height + 2 * SlotsGrid.rim), parent.width / (width + 400))
    }
}
