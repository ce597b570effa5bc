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
    readonly property Item threePicks: picks
    readonly property Item pearl: pearl
    readonly property string originalSprite: "picks/oyster"

    cover: originalSprite
    plate: "#123d6b"

    Picture { id: picks; visible: false; source: "picks/picks"; size: 90; anchors { right: parent.right; top: parent.top; margins: 20 } }
    Picture { id: pearl; visible: false; source: "picks/pearl"; size: 90; anchors { left: parent.left; top: parent.top; margins: 20 } }
}
