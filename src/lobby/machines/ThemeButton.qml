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

    component Rattle: NumberAnimation {
        property: "rotation"
        from: 22
        to: 0
        duration: 600
        easing.type: Easing.OutElastic
    }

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
    Picture { id: badge; visible: false; x: root.width - width - 20; y: 20; source: "lobby/download"; size: 104 }

    Picture {
        id: lock
        visible: root.levelLocked || root.opening
        source: "icons/lock"
        x: 14
        y: 16
        size: 130
    }
    Item {
        id: requirement
        property string text
        visible: root.levelLocked && text !== ""
        anchors { right: parent.right; top: parent.top; margins: 26 }

        Tag { text: "LEVEL " + requirement.text; size: 42; tint: Style.violet; anchors.right: parent.right }
    }

    Tag { id: comingSoon; visible: false; text: "COMING SOON"; size: 46; rotation: -8; anchors.centerIn: parent }
    Tag { id: nextUpdate; visible: false; text: "NEXT UPDATE"; size: 46; rotation: -8; anchors.centerIn: parent }
    Sparkles {
        id: burst
        playOnShow: false
        rate: 0
        burst: 16
        speed: 160
        spread: 360
        size: 120
        anchors.fill: face
    }

    Motion {
        id: motion

        Clip {
            name: "ShowLock"
            Rattle { target: lock }
        }
        Clip {
            name: "Unlock"
            PropertyAction { target: root; property: "opening"; value: true }
            Rattle { target: lock }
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
