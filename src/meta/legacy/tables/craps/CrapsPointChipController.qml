import QtQuick
import Brivana

Item {
    property alias m_pointObject: puck
    property alias m_pointAnimator: motion

    anchors.fill: parent

    Picture {
        id: puck
        property bool on: motion.current === "PointOn"
        source: on ? "tables/point_on" : "tables/point_off"
        size: 150
    }
    Motion {
        id: motion
        Clip { name: "PointOn"; NumberAnimation { target: puck; property: "scale"; from: 1.4; to: 1; duration: 300 } }
        Clip { name: "PointOff"; NumberAnimation { target: puck; property: "scale"; from: 1.4; to: 1; duration: 300 } }
    }
}
