import QtQuick
import Brivana

Touchable {
    id: root
    property bool levelLocked: false
    property bool opening: false
    property alias m_animController: motion
    property alias m_icon: face.picture
    readonly property Item m_reqLevel: requirement
    property alias nextUpdateTag: nextUpdate
    property alias comingSoonTag: comingSoon
    property alias m_dlImage: badge
    property alias m_DLlockImage: download
    property alias m_DLlockProgress: download.bar

    implicitWidth: implicitHeight
    implicitHeight: (Style.cardHeight - Style.gap) / 2
    pressedScale: 0.96

    MachineFace {
        id: face
        name: root.caption
        tint: root.levelLocked ? "#808080" : "white"
        frame: root.levelLocked ? Style.grey : Style.gold
        anchors.fill: parent
    }
    DownloadCover { id: download; failed: root.interactable; radius: face.radius; anchors.fill: parent }
    Picture { id: badge; visible: false; source: "lobby/download"; size: 104; anchors { right: parent.right; margins: 18; top: parent.top } }

    Picture {
        id: lock
        visible: root.levelLocked || root.opening
        source: "icons/lock"
        size: 170
        anchors { centerIn: parent; verticalCenterOffset: -80 }
    }
    Item {
        id: requirement
        property string text
        visible: root.levelLocked
        anchors { horizontalCenter: parent.horizontalCenter; top: lock.bottom; topMargin: 46 }

        Tag { text: "LEVEL " + requirement.text; size: 42; tint: Style.violet; anchors.centerIn: parent }
    }

    Tag { id: comingSoon; visible: false; text: "COMING SOON"; size: 46; rotation: -8; anchors.centerIn: parent }
    Tag { id: nextUpdate; visible: false; text: "NEXT UPDATE"; size: 46; rotation: -8; tint: Style.blue; anchors.centerIn: parent }
    Sparkles { id: burst; playOnShow: false; rate: 0; burst: 14; speed: 380; spread: 360; life: 0.9; size: 110; anchors.centerIn: lock }

    Motion {
        id: motion

        Clip {
            name: "ShowLock"
            NumberAnimation { target: lock; property: "rotation"; from: 18; to: 0; duration: 600; easing.type: Easing.OutElastic }
        }
        Clip {
            name: "Unlock"
            PropertyAction { target: root; property: "opening"; value: true }
            NumberAnimation { target: lock; property: "rotation"; from: 22; to: 0; duration: 600; easing.type: Easing.OutElastic }
            ScriptAction { script: burst.play() }
            ParallelAnimation {
                NumberAnimation { target: lock; property: "scale"; from: 1; to: 1.9; duration: 260 }
                NumberAnimation { target: lock; property: "opacity"; from: 1; to: 0; duration: 260 }
            }
            PropertyAction { target: root; property: "opening"; value: false }
            PropertyAction { target: lock; properties: "scale,opacity"; value: 1 }
        }
    }
}
