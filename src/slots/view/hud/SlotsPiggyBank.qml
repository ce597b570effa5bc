import QtQuick
import Brivana

// A pig that takes on its colour, from the trotters up, as it fills.
Touchable {
    id: root

    readonly property Item motion: motion
    readonly property Item body: body
    readonly property Item claimBurst: claimBurst
    readonly property Item adMark: adMark
    readonly property Item actionText: action
    readonly property Item claimText: claim
    readonly property bool full: motion.current === "piggybank_claimable"

    caption: "Piggy bank"
    width: 180
    height: 186

    Rays { visible: root.full; size: 360; tint: Style.gold; anchors.centerIn: body }
    Picture { id: coin; source: "icons/coin"; size: 56; x: 56; opacity: 0 }
    Item {
        id: body

        property alias source: pig.source
        property real fill: 0

        width: root.width
        height: 150

        Picture { source: pig.source; tint: "#9a8cb8"; anchors.fill: parent }
        Item {
            clip: true
            width: parent.width
            height: parent.height * body.fill
            anchors.bottom: parent.bottom

            Picture {
                id: pig
                source: "slots/pig_standard"
                width: body.width
                height: body.height
                anchors.bottom: parent.bottom
            }
        }
    }
    ProgressBar { fill: body.fill; barTint: Style.gold; x: 10; width: 160; height: 32; anchors.bottom: parent.bottom }
    CoinFountain { id: spill; x: 90; y: 60; playOnShow: false; burst: 26; rate: 0; size: 80; speed: 1400 }

    Item {
        visible: root.full

        Slab {
            id: claimBurst
            x: -20
            y: -180
            width: 220
            height: 170
            radius: 40
            tint: Style.pink
            rim: Style.gold
            Pulse on scale { running: claimBurst.visible }

            Title { id: action; size: 34; y: 12; width: parent.width }
            Title { id: claim; size: 46; material: "gold"; anchors { fill: parent; margins: 12; topMargin: 48 } }
        }
        Picture { id: adMark; source: "icons/ad"; size: 76; x: 124; y: 76 }
    }

    Motion {
        id: motion

        Clip {
            name: "piggybank_progress"
            PropertyAction { target: coin; property: "opacity"; value: 1 }
            NumberAnimation { target: coin; property: "y"; from: -110; to: 30; duration: 350; easing.type: Easing.InQuad }
            PropertyAction { target: coin; property: "opacity"; value: 0 }
            NumberAnimation {
                target: body
                property: "scale"
                from: 1.2
                to: 1
                duration: 350
                easing.type: Easing.OutBack
            }
        }
        Clip {
            name: "piggybank_claimable"
            loops: Animation.Infinite
            PropertyAction { target: coin; property: "opacity"; value: 0 }
            NumberAnimation {
                target: body
                property: "rotation"
                from: -8
                to: 8
                duration: 700
                easing.type: Easing.SineCurve
            }
        }
        Clip {
            name: "piggybank_explosion"
            PropertyAction { target: body; property: "rotation"; value: 0 }
            NumberAnimation {
                target: body
                property: "scale"
                from: 1
                to: 1.8
                duration: 650
                easing.type: Easing.InBack
            }
            ScriptAction { script: spill.play() }
            NumberAnimation {
                target: body
                property: "scale"
                from: 0
                to: 1
                duration: 450
                easing.type: Easing.OutBack
            }
        }
    }
}
