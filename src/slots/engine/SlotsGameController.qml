import QtQuick
import Brivana

Stage {
    id: root
    readonly property var m_spinWheels: Array.from(playfield.reels)
    readonly property var m_wheelAnimations: Array.from(reelEffects.children).filter(it => it instanceof WheelAnimations)
    readonly property var m_slotBoxes: playfield.boxes
    readonly property list<Item> m_lineButtons: [leftPlaque, rightPlaque]
    readonly property Item m_lineController: playfield.lines
    readonly property Item m_blackout: playfield.blackout
    readonly property Item m_wheelAdjuster: playfield.reelSet
    readonly property Item m_slotsBoxAdjuster: playfield.boxGrid
    readonly property Item m_stickyPool: playfield.stickyPool
    readonly property Item m_bgAdjuster: cabinet
    readonly property Item m_BG: cabinetBack.glow
    readonly property Item m_cellBG: cabinetBack.panel
    readonly property Item m_fullBG: scenery
    readonly property Item m_minigameBG: pickGameBackdrop
    readonly property Item m_freeSpinAnimation: freeSpinLights
    readonly property Item m_cumulativePool: collected
    readonly property Item m_wildConverterPool: converted
    readonly property Item m_wildConverterEffects: storm
    readonly property var m_wildPayout: ({ Symbol: "Wild", Payout2: 10, Payout3: 100, Payout4: 500, Payout5: 2500 })

    // All behind the reels holds still while they turn, and is drawn as one.
    Baked {
        anchors.fill: parent

        Picture { id: scenery; anchors.fill: parent; mode: Picture.Cover; exact: true }
        SlotsRoom {
            stageScale: root.scale
            SlotsCabinetBack { id: cabinetBack; metal: cabinet.metal }
        }
    }

    SlotsRoom {
        stageScale: root.scale

        SlotsCabinet {
            id: cabinet
            SlotsPlayfield { id: playfield }
        }
        Picture {
            id: freeSpinLights
            anchors { fill: parent; margins: -cabinet.rim - 14 }
            mode: Picture.Stretch
            visible: false

            Pulse on opacity { running: freeSpinLights.visible; to: 0.55; duration: 700 }
        }
        // By the bottom row, which is clear of the top bar's tiles on every screen.
        LineCountButton { id: leftPlaque; x: -width; y: 2.5 * SlotsGrid.rowHeight - height / 2 }
        LineCountButton { id: rightPlaque; x: parent.width; y: leftPlaque.y }
        Row {
            id: reelEffects
            Repeater { model: 5; WheelAnimations {} }
        }
        CellOverlayPool { id: converted }
        CellOverlayPool { id: collected }
        Item { id: storm; anchors.fill: parent }
    }
    Picture { id: pickGameBackdrop; anchors.fill: parent; mode: Picture.Cover; exact: true; visible: false }
}
