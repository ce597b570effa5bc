import QtQuick
import Brivana

// One gold digit of a pick game's prize.
Item {
    id: numeral
    property string digit

    Title { anchors.fill: parent; text: numeral.digit; size: parent.height * 0.9; material: "gold"; horizontalAlignment: 4 }
}
