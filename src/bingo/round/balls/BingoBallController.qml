import QtQuick
import Brivana

Item {
    id: root
    required property Item m_remaining
    readonly property var m_checkpoints: Array.from(children).filter(child => child.objectName === "slot")
    readonly property var m_balls: Array.from(children).filter(child => child instanceof BingoBall)
    readonly property list<Item> _particleSystem: [burst]
    readonly property int slotCount: 9
    readonly property real pitch: (width - 240) / (slotCount - 2)

    height: 210

    Well { radius: height / 2; anchors { fill: parent; margins: 20; leftMargin: 90; rightMargin: 0 } }
    Glow { x: -75; y: -75; size: 360; tint: "#b0ffd23f" }
    Repeater {
        model: root.slotCount
        // The first has no size: a ball waits there unseen.
        Item {
            required property int index
            objectName: "slot"
            width: [0, 210][index] ?? Math.min(148, root.pitch - 4)
            height: width
            x: (index < 2 ? 105 : 220 + (index - 1.5) * root.pitch) - width / 2
            y: (root.height - height) / 2 + 2
        }
    }
    Repeater { model: root.slotCount; BingoBall {} }
    Sparkles { id: burst; x: 105; y: 105; playOnShow: false; burst: 14; rate: 0; life: 0.7; speed: 330; spread: 360 }
}
