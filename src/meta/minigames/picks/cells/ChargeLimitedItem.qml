import QtQuick
import Brivana

PickCell {
    id: cell
    readonly property Item button: cell
    readonly property Item displayImage: cell.face
    readonly property Item displayImageOther: cell.badge
    readonly property Item displayTextThousands: cell.places[1]
    readonly property Item displayTextHundreds: cell.places[2]
    readonly property Item displayTextTens: cell.places[3]
    readonly property Item displayTextOnes: cell.places[4]
    readonly property Item chestAnimator: cell.motion

    cover: "picks/chest"
}
