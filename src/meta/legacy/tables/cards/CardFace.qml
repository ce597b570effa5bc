import QtQuick
import Brivana

// A playing card face up, from a code such as "10H" or "QS".
Item {
    id: card
    property string code
    readonly property string rank: code.slice(0, -1)
    readonly property string suit: ({S: "spades", H: "hearts", D: "diamonds", C: "clubs"})[code.slice(-1)] || "spades"
    readonly property color ink: suit === "hearts" || suit === "diamonds" ? "#d3203a" : "#1d1533"

    width: 190
    height: 270

    Slab { anchors.fill: parent; radius: 22; tint: "#fffaf0"; rim: Style.gold; rimWidth: 5; gloss: 0.2; lip: 6 }
    Label { x: 16; y: 6; text: card.rank; family: Style.displayFont; size: 70; color: card.ink }
    Picture { source: "tables/" + card.suit; size: 48; x: 20; y: 86 }
    Picture { source: "tables/" + card.suit; size: 120; anchors { right: parent.right; bottom: parent.bottom; margins: 18 } }
}
