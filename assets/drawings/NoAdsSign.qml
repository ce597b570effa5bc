import QtQuick
import Brivana

Item {
    Emoji { glyph: "🚫" }
    Title { text: "AD"; size: 104; material: "blue"; anchors.centerIn: parent }
}
