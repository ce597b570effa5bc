import QtQuick
import Brivana

// One day of the login streak.
Item {
    id: root
    property alias multiplier: multiplier.text
    property alias day: day.text
    // "Past", "Today" or "Future".
    property string when: "Future"
    property alias hasArrow: arrow.visible
    readonly property bool today: when === "Today"

    width: 160
    height: 230

    Glow { visible: root.today; size: 340; tint: Style.gold; anchors.centerIn: orb }
    Slab {
        id: orb
        width: 160; height: 160; radius: 80
        tint: root.today ? Style.orange : root.when === "Past" ? "#3a3352" : Style.blue
        rim: root.today ? Style.gold : "#70ffffff"
        rimWidth: 7

        Pulse on scale { running: orb.visible && root.today; to: 1.14; alwaysRunToEnd: true }
        Title {
            id: multiplier
            size: 72; opacity: root.when === "Past" ? 0.4 : 1; anchors { fill: parent; margins: 14 }
        }
    }
    Title { id: arrow; text: ">"; size: 56; material: "gold"; x: 160; width: 50; height: 160 }
    Caption { id: day; y: 182; x: -20; width: 200; size: 40; color: root.today ? Style.gold : Style.lilac }
}
