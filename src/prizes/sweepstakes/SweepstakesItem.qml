import QtQuick
import Brivana

FlipCard {
    id: root
    property bool small: false
    // Kept free at the foot of the front, for the page dots of a rotating card.
    property bool paged: false
    property string shortCode
    // One of the seasons below, or 0 to go by the short code.
    property int special: 0
    property alias badge: badge
    property alias titleText: title
    property alias prizeText: prize
    property alias drawingText: drawing
    property alias entriesText: entries
    property alias endsText: ends
    property alias payoutTitle: tableTitle
    property alias payouts: table
    property alias disclaimerText: disclaimer

    readonly property var backgrounds: [
        "", "new_years", "valentines", "memorial", "st_paddys", "july", "summer", "halloween"
    ]
    readonly property var ribbons: [
        Style.pink, "#c99a12", Style.red, Style.red, Style.orange, Style.blue, Style.orange, Style.orange
    ]
    readonly property string scene: backgrounds[special]
        || (["daily", "flash", "weekly", "monthly"].find(kind => shortCode.startsWith(kind.toUpperCase())) ?? "giant")

    infoButton.visible: !small

    front: [
        Item {
            visible: !root.small
            anchors.fill: parent

            Picture {
                source: "sweepstakes/scene_" + root.scene
                radius: root.radius - 8
                mode: Picture.Cover
                anchors { fill: parent; margins: 8 }
            }
            Ribbon {
                id: title
                size: 54
                width: 490
                y: 40
                tint: root.scene === "monthly" ? Style.violet : root.ribbons[root.special]
                anchors.horizontalCenter: parent.horizontalCenter
            }
            Row {
                y: 650
                spacing: 20
                anchors.horizontalCenter: parent.horizontalCenter

                SweepstakesFact { id: drawing; name: "DRAWING" }
                SweepstakesFact { id: entries; name: "YOUR ENTRIES" }
            }
        },
        Picture { id: badge; visible: root.small; size: 170; y: 16; anchors.horizontalCenter: parent.horizontalCenter },
        Title {
            id: prize
            size: root.small ? 80 : 176
            material: "gold"
            outline: 0.09
            x: 24
            y: root.small ? 180 : 450
            width: root.width - 2 * x
            height: size * 1.12
        },
        Title {
            id: ends
            size: root.small ? 32 : root.paged ? 46 : 52
            x: 24
            y: root.height - height - (root.small ? 24 : root.paged ? 60 : 38)
            width: root.width - 2 * x
        }
    ]
    frontMoving: Sparkles { visible: !root.small; rate: 3; x: 50; y: 140; width: parent.width - 2 * x; height: 420 }
    back: [
        Title {
            id: tableTitle
            text: "PRIZE POOL"
            size: 60
            material: "gold"
            wrap: true
            x: 70
            y: 26
            width: root.width - 2 * x
            height: 130
        },
        PayoutPrizingDisplay { id: table; x: 36; y: 168; width: root.width - 2 * x; rowHeight: 102 },
        Caption { id: disclaimer; size: 32; wrap: true; x: 40; y: 736; width: root.width - 2 * x; height: 170 }
    ]
}
