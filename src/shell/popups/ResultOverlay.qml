import QtQuick
import Brivana

// Taps pass through, except while it waits for an answer about doubling.
Overlay {
    id: root
    property alias m_tier: tier
    property alias m_page1: withMessage
    property alias m_page2: titleAlone
    property alias m_titleText: title
    property alias m_messageText: message
    property alias m_double: doubling
    property alias closeButton: close
    property alias m_anim: motion
    readonly property var titleTreatments: ["pink", "bronze", "silver", "gold"]

    sortingOrder: Layers.reward

    // Only then is it a dialog, and the back key its way out.
    Scrim { visible: doubling.visible; property Item dismissButton: close }
    Glow { size: 2600; tint: Style.night; anchors.centerIn: parent }
    Rays { size: 1700; tint: "#90ffd23f"; anchors.centerIn: parent }
    CoinFountain { rate: 8; anchors.centerIn: parent }

    Panel {
        id: panel
        width: 1400
        height: doubling.visible ? 540 : 440
        anchors.centerIn: parent

        Picture {
            id: tier
            size: 240
            anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top }
        }
        Column {
            id: withMessage
            x: 70; y: 125
            width: parent.width - 2 * x

            Title { id: title; size: 112; width: parent.width; height: 140 }
            Body { id: message; size: 58; width: parent.width; height: 140 }
        }
        Title { id: titleAlone; size: 150; x: 70; y: 125; width: parent.width - 2 * x; height: 260 }
        PushButton {
            id: doubling
            text: "DOUBLE IT!"
            picture: "icons/ad"
            tint: Style.orange
            width: 600
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: -30 }
        }
        CloseButton {
            id: close
            visible: doubling.visible
            anchors { right: parent.right; top: parent.top; margins: -36 }
        }
        Sparkles { anchors.fill: parent }
    }
    Motion {
        id: motion
        Clip {
            name: "ResultsOverlay"
            NumberAnimation {
                target: panel
                property: "scale"
                from: 0.3
                to: 1
                duration: 350
                easing.type: Easing.OutBack
            }
            PauseAnimation { duration: 2000 }
            ScriptAction { script: motion.raise("OnAnimationEnded") }
        }
    }
}
