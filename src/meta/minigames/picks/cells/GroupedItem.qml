import QtQuick
import Brivana

PickCell {
    id: cell
    readonly property Item m_Button: cell
    readonly property Item m_image: cell.face
    readonly property string originalSprite: "picks/plate"
    readonly property Item displayRenderer: cell.badge
    readonly property Item extraImage: rays
    readonly property Item plateAnimator: cell.motion

    cover: originalSprite

    Rays { id: rays; visible: false; size: 280; tint: Style.gold; anchors.centerIn: parent; z: -1 }
}
