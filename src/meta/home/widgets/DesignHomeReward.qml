import QtQuick
import Brivana

Item {
    id: root
    readonly property var m_furniture: Array.from(gifts.children).map(card => card.image)
    property alias m_ivraComment: comment
    property alias m_secondScreen: gifts
    property alias anywhere: anywhere
    // The back key goes on as a tap does, so that the coins come to their popup.
    property Item dismissButton: anywhere

    visible: false
    anchors.fill: parent

    Scrim { strength: gifts.visible ? 0.7 : 0.2 }
    Row {
        id: gifts
        anchors { horizontalCenter: parent.horizontalCenter; bottom: speech.top; bottomMargin: 90 }
        NumberAnimation on scale {
            running: gifts.visible; from: 0.4; to: 1; duration: 450; easing.type: Easing.OutBack
        }
        GachaRewardCard { size: 420; text: "NEW!" }
        GachaRewardCard { size: 420; text: "NEW!" }
        GachaRewardCard { size: 420; text: "NEW!" }
    }
    Panel {
        id: speech
        width: 1900
        height: 330
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 50 }

        Picture { source: "shell/host"; size: 580; x: -40; y: -220 }
        Body { id: comment; anchors { fill: parent; margins: 50; topMargin: 30; leftMargin: 540; bottomMargin: 90 } }
        Caption { text: "Tap to continue"; color: Style.gold; size: 40; x: 540; y: 250; width: 1310 }
    }
    Confetti {}
    Pressable { id: anywhere; caption: "Tap to continue"; anchors.fill: parent }
}
