import QtQuick
import Brivana

PickCell {
    id: cell
    readonly property Item m_button: cell
    readonly property Item m_hundredsImage: cell.places[2]
    readonly property Item m_tensImage: cell.places[3]
    readonly property Item m_onesImage: cell.places[4]
    readonly property Item m_animator: cell.motion
    readonly property var opened: cell.motion.parameters

    cover: opened.pluspick ? "picks/picks" : opened.multiplier ? "picks/up" : opened.score ? "picks/treasure" : "picks/tile"
    plate: "#123d6b"
    onesShown: !!opened.score
}
