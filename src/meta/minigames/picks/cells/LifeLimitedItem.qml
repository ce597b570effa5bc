import QtQuick
import Brivana

PickCell {
    id: cell
    readonly property Item button: cell
    readonly property Item displayImage: cell.face
    readonly property Item extraDisplayImage: sparkle
    readonly property Item displayHundreds: cell.places[2]
    readonly property Item displayTens: cell.places[3]
    readonly property Item displayOnes: cell.places[4]
    readonly property Item animator: cell.motion

    cover: "picks/basket"
    plate: "#24603a"

    Sparkles { id: sparkle; visible: false; anchors.fill: parent; burst: 10; rate: 0; speed: 220 }
}
