import QtQuick
import Brivana

// What the player takes from the round.
Item {
    id: root
    readonly property alias display: prize
    readonly property alias nothing: nothing
    // The player's own bingos wait for the wallet.
    property bool pending: false

    Title { width: parent.width; height: 70; text: "YOUR REWARDS"; size: 52; material: "gold" }
    Well {
        id: well
        anchors { fill: parent; topMargin: 80 }

        Item {
            visible: prize.prizingItemParent.children.length > 0
            anchors.fill: parent
            Rays { size: Math.min(well.width, well.height) * 1.05; tint: "#c0ffd23f"; anchors.centerIn: parent }
            Sparkles { anchors.fill: parent; z: 1 }
            Confetti { z: 1 }
        }
        PrizingDisplay { id: prize; size: 220; fontSize: 72; columns: 2; anchors { fill: parent; margins: 36 } }
        EmptyState {
            id: nothing
            picture: "icons/gift"
            text: root.pending ? "Your prize is pending." : "No prizes this time.\nGood luck next round!"
            anchors.centerIn: parent
        }
    }
}
