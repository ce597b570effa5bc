import QtQuick
import Brivana

PickCell {
    id: cell
    readonly property Item m_Button: cell
    readonly property Item m_LeftImage: left
    readonly property Item m_RightImage: right
    readonly property Item m_DisplayImage: cell.badge
    readonly property Item animator: cell.motion

    cover: "picks/door"
    plate: "#6b3a12"
    width: 300
    height: 340

    Picture { id: left; source: "picks/star"; size: 56; anchors { left: parent.left; top: parent.top; margins: 26 } }
    Picture { id: right; source: "picks/star"; size: 56; anchors { right: parent.right; top: parent.top; margins: 26 } }
}
