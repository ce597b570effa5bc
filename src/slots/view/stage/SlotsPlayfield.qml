import QtQuick
import Brivana

// All that shows through the window, from the back: reels, pinned wilds, the dimming, lines and win boxes.
// Its centre is the origin of the paylines, a little above that of the window.
Item {
    id: root
    readonly property list<Item> reels: [first, second, third, fourth, fifth]
    readonly property var boxes: Array.from(boxGrid.children).filter(child => child instanceof SlotsBox)
    readonly property Item reelSet: reelSet
    readonly property Item stickyPool: stickyPool
    readonly property Item blackout: blackout
    readonly property Item lines: lines
    readonly property Item boxGrid: boxGrid

    y: SlotsGrid.middleRow * 144
    width: SlotsGrid.width
    height: SlotsGrid.height

    Item {
        id: reelSet
        readonly property real m_modifier: SlotsGrid.middleRow

        SlotsWheel { id: first; reel: 0; symbols: ["J", "Apple", "A", "Diamond", "Q", "Star", "Ten"] }
        SlotsWheel { id: second; reel: 1; symbols: ["A", "Ten", "Seven", "Star", "K", "Bonus", "Q", "Apple"] }
        SlotsWheel { id: third; reel: 2; symbols: ["Star", "J", "Scatter", "Q", "Diamond", "Wild", "A", "Ten", "Seven"] }
        SlotsWheel {
            id: fourth; reel: 3
            symbols: ["Q", "Diamond", "Apple", "Seven", "Ten", "J", "Wild", "Star", "A", "Scatter"]
        }
        SlotsWheel {
            id: fifth; reel: 4
            symbols: ["Seven", "A", "J", "Bonus", "Star", "Q", "Apple", "Wild", "Ten", "K", "Diamond"]
        }
    }
    CellOverlayPool { id: stickyPool }
    Rectangle {
        id: blackout
        readonly property real m_alpha: 0.55
        anchors { fill: parent; margins: -20 }
        color: "#05010f"
        opacity: 0
    }
    Item { id: lines; anchors.fill: parent }
    Item {
        id: boxGrid
        readonly property real m_modifier: SlotsGrid.middleRow
        width: root.width; height: root.height

        Repeater {
            model: 15
            SlotsBox {
                required property int index
                x: Math.floor(index / 3) * width
                y: index % 3 * height
            }
        }
    }
}
