import QtQuick
import Brivana

Overlay {
    property var cashReferences: [cashFeature]
    property var instantWinReferences: [instantWinFeature]
    property var sweepstakesReferences: [sweepstakesFeature]
    property alias nowFeaturingAltReference: altFeature
    property alias ivra: host
    property string ivraNormal: "shell/host_with_cash"
    property string ivraAlt: "shell/host"
    property alias disclaimerText: disclaimer
    property alias animator: motion

    component Feature: Item {
        property alias picture: picture.source
        property alias text: name.text
        width: 290
        height: 290

        Glow { size: 330; anchors.centerIn: picture; tint: "#70ff7ad9" }
        Picture { id: picture; size: 190; anchors.horizontalCenter: parent.horizontalCenter }
        Title { id: name; size: 44; width: parent.width; y: 205 }
    }

    sortingOrder: Layers.loading

    Backdrop { source: "shell/stage" }
    Sparkles { anchors.fill: parent; rate: 14 }

    Item {
        width: Math.min(parent.width - 80, 2300)
        height: 1080
        anchors { centerIn: parent; verticalCenterOffset: -120 }
        // On the widest screens the features' names would sit on the progress bar's caption, 330 above the foot.
        scale: Math.min(1, (parent.height / 2 + 120 - 330) / (stack.height / 2))

        Picture {
            id: host
            property real lift: 0
            source: "shell/host_with_cash"
            size: parent.width * 0.36
            anchors { right: parent.right; verticalCenter: parent.verticalCenter; verticalCenterOffset: 60 - lift }
        }
        Column {
            id: stack
            width: parent.width * 0.66
            anchors.verticalCenter: parent.verticalCenter

            Picture { id: logo; source: "shell/logo"; width: parent.width; height: 720 }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 30

                Feature { id: cashFeature; picture: "icons/cash"; text: "CASH PRIZES" }
                Feature { id: sweepstakesFeature; picture: "icons/entries"; text: "SWEEPSTAKES" }
                Feature { id: instantWinFeature; picture: "icons/bolt"; text: "INSTANT WINS" }
                Feature { id: altFeature; picture: "icons/slots"; text: "31 SLOTS" }
            }
        }
    }

    Caption {
        id: disclaimer
        wrap: true
        size: 30
        height: 110
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 160; bottomMargin: 20 }
    }

    Motion {
        id: motion
        Clip {
            name: "LoadingLoop"
            loops: Animation.Infinite
            ParallelAnimation {
                NumberAnimation { target: logo; property: "scale"; from: 1; to: 1.04; duration: 1800; easing.type: Easing.SineCurve }
                NumberAnimation { target: host; property: "lift"; from: 0; to: 24; duration: 1800; easing.type: Easing.CosineCurve }
            }
        }
    }
}
