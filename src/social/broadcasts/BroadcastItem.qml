import QtQuick
import Brivana

Touchable {
    id: root
    property alias watchText: watch
    property alias frontBackground: background
    property alias titleText: title
    property alias bannerGroup: banner
    property alias bannerText: banner
    property alias timeText: time
    property bool dimmed: false
    readonly property color light: dimmed ? "#808080" : "white"

    caption: watch.text
    width: Style.cardWidth
    height: Style.cardHeight
    pressedScale: 0.97

    BakedFace {
        Card { tint: "#8f1f5a"; rim: Style.gold; rimWidth: 8; radius: 48; anchors.fill: parent }
        Picture {
            visible: background.empty
            source: "social/camera"
            shade: root.light
            anchors.centerIn: parent
            size: 360
        }
        Picture { id: background; mode: Picture.Cover; radius: 40; shade: root.light; anchors { fill: parent; margins: 8 } }

        Heading { id: title; wrap: true; lineSpacing: 0.85; x: 40; y: 136; width: 540; height: 150 }
        Tag { text: "LIVE SHOW"; tint: root.dimmed ? Style.grey : Style.red; size: 42; x: 28; y: 36; rotation: -4 }
        Well {
            width: 210
            height: 108
            anchors { right: parent.right; top: parent.top; margins: 26 }
            Title { id: time; size: 46; lineSpacing: 0.9; anchors { fill: parent; margins: 8 } }
        }
        Tag {
            id: banner
            tint: Style.plum
            size: 40
            width: 480
            anchors { horizontalCenter: parent.horizontalCenter; bottom: watch.top; bottomMargin: 20 }
        }
        Ribbon {
            id: watch
            tint: root.dimmed ? Style.grey : Style.green
            size: 66
            width: 520
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 44 }
        }
    }
    Sparkles { visible: !root.dimmed; anchors { fill: parent; margins: 50 } }
}
