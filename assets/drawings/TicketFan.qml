import QtQuick
import Brivana

// Golden tickets spread like a hand of cards.
Item {
    id: fan

    property int count: 1
    property string glyph

    Emoji { visible: fan.glyph !== ""; glyph: fan.glyph; size: 230; x: 141; y: 0 }
    Repeater {
        model: fan.count

        AdmissionTicket {
            // From the outside in, so that the last lies straight and on top.
            readonly property int place: fan.count - 1 - index
            readonly property real side: (place % 2 ? -1 : 1) * Math.ceil(place / 2)

            x: 128 + side * 190 / fan.count
            y: (fan.glyph ? 180 : 150) - Math.abs(side) * 22
            width: 256
            height: 256
            rotation: side * 17
            scale: fan.count > 3 ? 1.1 : 1.3
            tone: "#ffc21f"
            glyph: "👑"
            word: "GOLDEN"
        }
    }
}
