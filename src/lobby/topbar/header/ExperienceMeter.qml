import QtQuick
import QtQuick.Layouts
import Brivana

Item {
    readonly property Item m_levelText: level
    readonly property Item m_experienceBar: bar
    readonly property list<Item> m_expObjects: [glow]
    readonly property Item m_expParticles: sparkles

    implicitWidth: 300
    implicitHeight: 80
    Layout.fillWidth: true
    Layout.maximumWidth: 460

    ProgressBar {
        id: bar
        barTint: Style.blue
        anchors { fill: parent; leftMargin: 56; topMargin: 6; bottomMargin: 6 }
        Title { text: Math.floor(bar.fill * 100 + 0.001) + "%"; size: 42; anchors { fill: parent; leftMargin: 40 } }
    }
    Glow { id: glow; visible: false; size: 230; tint: "#b0ffd23f"; anchors.centerIn: star }
    Picture {
        id: star
        source: "icons/star"
        size: 130
        anchors { verticalCenter: parent.verticalCenter; verticalCenterOffset: -2 }
        Title { id: level; size: 50; outlineColor: "#7a3a00"; outline: 0.1; x: 25; y: 40; width: 80; height: 60 }
    }
    Sparkles { id: sparkles; playOnShow: false; rate: 12; life: 0.8; size: 56; anchors.fill: bar }
}
