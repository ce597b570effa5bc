import QtQuick
import Brivana

Counter {
    id: root
    readonly property Item m_jackpotLabel: label
    property alias m_animator: motion
    property int m_jackpotVal: 999

    width: 640
    height: 120
    picture: "icons/crown"

    Motion {
        id: motion
        Clip {
            name: "JackpotIdle"
            loops: Animation.Infinite
            NumberAnimation { target: root.icon; property: "rotation"; from: -6; to: 6; duration: 1600; easing.type: Easing.SineCurve }
        }
        Clip {
            name: "JackpotClaim"
            next: "JackpotIdle"
            NumberAnimation { target: root; property: "scale"; from: 1.5; to: 1; duration: 900; easing.type: Easing.OutBounce }
        }
    }
}
