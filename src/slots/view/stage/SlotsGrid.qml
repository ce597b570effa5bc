pragma Singleton
import QtQuick

// The measures of the reels, in the stage's units of 144 to a world unit. The paylines are drawn to the same grid.
QtObject {
    readonly property real unit: 144
    readonly property real reelWidth: 1.75 * 144
    readonly property real rowHeight: 1.7 * 144
    readonly property real cellWidth: reelWidth - 12
    readonly property real width: 5 * reelWidth
    readonly property real height: 3 * rowHeight
    // The cabinet's frame around them.
    readonly property real rim: 32
    // The height of the middle row among the paylines, in world units.
    readonly property real middleRow: -0.1

    // In canvas units: the strip under the top bar, and the room for the HUD.
    readonly property real stripHeight: 130
    readonly property real hudHeight: 210
    // What a panel at the left takes, while one is out.
    property real sidePanelWidth: 0
}
