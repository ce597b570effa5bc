import QtQuick
import Brivana

PickCell {
    id: cell
    readonly property Item displayButton: cell
    readonly property Item displayImage: cell.face
    readonly property Item displayTenThousands: cell.places[0]
    readonly property Item displayThousands: cell.places[1]
    readonly property Item displayHundreds: cell.places[2]
    readonly property Item displayTens: cell.places[3]
    readonly property Item displayOnes: cell.places[4]
    readonly property Item animator: cell.motion

    cover: "picks/tile"
    width: 230
    height: 210
}
