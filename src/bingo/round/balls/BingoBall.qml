import QtQuick
import Brivana

// Drawn at one size and scaled, so that a slide repaints nothing.
Item {
    id: root
    // A VIP crest fills the ball, where other prizes keep to its disc.
    property bool largePrize: false
    property alias m_columnText: letter
    property alias m_valueText: number
    property alias m_valueImg: prize
    property alias m_ballImg: body
    property alias m_moneyballEffects: effects

    Item {
        width: 200
        height: 200
        anchors.centerIn: parent
        scale: root.width / width

        Item {
            id: effects
            visible: false
            anchors.fill: parent
            Rays { size: 330; tint: Style.gold; anchors.centerIn: parent }
            Sparkles { anchors.fill: parent; z: 1; rate: 4 }
        }
        Picture { id: body; anchors.fill: parent }
        Label { id: letter; y: 36; width: 200; height: 46; family: Style.displayFont; size: 43; color: Style.violet }
        Label { id: number; y: 68; width: 200; height: 88; family: Style.displayFont; size: 80; color: "#1c0a45" }
        Picture {
            id: prize
            visible: false
            size: root.largePrize ? 170 : 104
            anchors { centerIn: parent; verticalCenterOffset: -3 }
        }
    }
}
