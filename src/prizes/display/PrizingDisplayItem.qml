import QtQuick
import Brivana

// An icon and its amount, in one of the looks of a PrizingDisplay. With no icon it is the "+" between two others.
Item {
    id: root
    property alias icon: icon
    property alias amount: amount
    property bool shouldAlphaIcon: false
    property string look: "stacked"
    property real size: 115
    property string kind
    property bool bestFit: false
    property string placement: "Center"
    // One of its kind, named in the singular.
    property bool single: false

    readonly property bool isPlus: kind.startsWith("plus")
    readonly property bool isTile: look === "tile" && !isPlus
    readonly property bool isInline: look === "inline" && !isPlus
    readonly property var names: ({
        cur1: "Cash", cur2: "Entries", cur3: "Coins", cur4: "Diamonds", cur5: "Points", XP: "Experience",
        BINGO_P_CARD: "Golden Tickets", cur10_FREE_SPIN: "Free Spins",
        cur10_VIP_BASE: "VIP", cur10_VIP_BRONZE: "Bronze VIP", cur10_VIP_SILVER: "Silver VIP",
        cur10_VIP_GOLD: "Gold VIP", cur10_BOOSTER_EXP: "Double XP", cur10_BOOSTER_DROP: "Double Drops",
        cur10_BOOSTER_DIAMOND: "Double Diamonds", cur10_BOOSTER_AUTODAUB: "Auto Daub"
    })
    readonly property var singularNames: ({
        cur2: "Entry", cur3: "Coin", cur4: "Diamond", cur5: "Point", BINGO_P_CARD: "Golden Ticket",
        cur10_FREE_SPIN: "Free Spin"
    })

    width: isPlus ? amount.size * 0.6
         : isTile ? size * 1.6
         : isInline ? size + (amount.text ? amount.width + 8 : 0)
         : Math.max(size, amount.width)
    height: look === "tile" ? size * 2 : size

    Loader {
        active: root.isTile
        anchors.fill: parent

        sourceComponent: Well {
            radius: 40

            Rays {
                size: root.width * 0.98
                tint: "#70ffffff"
                x: root.width * 0.01
                y: icon.y + (icon.height - size) / 2
            }
            Caption {
                text: (root.single ? root.singularNames[root.kind] : undefined) ?? root.names[root.kind] ?? ""
                size: 38
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 18 }
            }
        }
    }
    Picture {
        id: icon
        size: root.size
        x: root.isInline ? 0 : (root.width - width) / 2
        y: root.isTile ? root.size * 0.2 : 0
    }
    Title {
        id: amount
        material: root.isTile ? "gold" : "plain"
        outline: 0.1
        width: root.bestFit && !root.isInline ? Math.min(implicitWidth, root.size * 1.45) : implicitWidth
        x: root.isInline ? root.size + 8
         : (root.width - width) / (root.placement === "BottomRight" ? 1 : 2)
        y: root.isTile ? root.size * 1.24
         : root.isInline || root.isPlus ? (root.height - height) / 2
         : root.height - height * (root.placement === "Center" ? 0.85 : 0.75)
    }
}
