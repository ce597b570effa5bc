import QtQuick
import Brivana

// A cabinet: the category's name, the machine, the range of bets, and the way to play or unlock.
Touchable {
    id: root
    property bool locked: false
    property color tint
    property alias emblem: emblem.source

    property alias m_icon: face.picture
    property alias m_minValue: lowest
    property alias m_maxValue: highest
    property alias m_levelText: level
    property alias m_diamondText: price
    property alias m_unlockAnimation: celebration
    property alias instantWinAmount: cap
    property alias m_DLLock: download
    property alias m_DLProgressBar: download.bar

    component BetLine: Item {
        property alias name: name.text
        property alias text: amount.text
        width: parent.width
        height: 62

        Caption { id: name; size: 34; anchors.verticalCenter: parent.verticalCenter }
        Picture {
            source: "icons/coin"
            size: 50
            anchors { right: amount.left; rightMargin: 10; verticalCenter: parent.verticalCenter }
        }
        Title {
            id: amount
            size: 46
            material: "gold"
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        }
    }

    implicitWidth: 580
    implicitHeight: 1000
    pressedScale: 0.97

    Panel {
        anchors.fill: parent
        tint: root.locked ? Qt.darker(root.tint, 2.2) : root.tint
        rim: root.locked ? Style.grey : Style.gold
        shadow: 30
    }
    Row {
        y: 30
        spacing: 14
        anchors.horizontalCenter: parent.horizontalCenter

        Picture { id: emblem; size: 88 }
        Title { text: root.caption; size: 60; height: emblem.height }
    }
    MachineFace {
        id: face
        y: 134
        width: 490
        height: 470
        tint: root.locked ? "#4d4d4d" : "white"
        frame: root.locked ? Style.grey : Style.gold
        anchors.horizontalCenter: parent.horizontalCenter
    }
    DownloadCover { id: download; radius: face.radius; anchors.fill: face }
    Column {
        id: level
        property string text
        visible: root.locked
        anchors { centerIn: face; verticalCenterOffset: -20 }

        Picture { source: "icons/lock"; size: 190; anchors.horizontalCenter: parent.horizontalCenter }
        Title { text: "LEVEL " + level.text; size: 72; material: "gold" }
    }
    Tag {
        id: cap
        size: 42
        tint: "#1fa845"
        anchors { horizontalCenter: face.horizontalCenter; verticalCenter: face.bottom }
    }

    Well {
        y: 664
        width: face.width
        height: 152
        anchors.horizontalCenter: parent.horizontalCenter

        Column {
            anchors { fill: parent; margins: 14; leftMargin: 24; rightMargin: 24 }
            BetLine { id: lowest; name: "MIN" }
            BetLine { id: highest; name: "MAX" }
        }
    }
    Slab {
        y: 842
        width: face.width
        height: 118
        radius: 40
        tint: root.locked ? Style.orange : Style.green
        gloss: 0.45
        lip: 9
        anchors.horizontalCenter: parent.horizontalCenter

        Row {
            spacing: 12
            anchors.centerIn: parent

            Title {
                text: root.locked ? "UNLOCK" : "PLAY"
                size: root.locked ? 54 : 68
                height: 84
                outlineColor: root.locked ? "#572300" : "#0b3d12"
            }
            Picture { visible: root.locked; source: "icons/diamond"; size: 84 }
            Title { id: price; visible: root.locked; size: 58; height: 84; outlineColor: "#572300" }
        }
    }
    Item {
        id: celebration
        visible: false
        anchors.fill: face

        Glow {
            size: 1000
            anchors.centerIn: parent
            NumberAnimation on opacity { running: celebration.visible; from: 1; to: 0; duration: 900 }
        }
        Sparkles { burst: 40; rate: 0; speed: 420; spread: 360; size: 130; anchors.fill: parent }
    }
}
