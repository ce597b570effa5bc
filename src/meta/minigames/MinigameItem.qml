import QtQuick
import Brivana

Touchable {
    id: root
    readonly property Item m_button: root
    property alias m_selectedText: picked
    property alias m_notSelectedText: passedOver
    property alias m_image: picture

    caption: "Pick"
    width: 290
    height: 260

    Card { anchors { fill: parent; margins: 12 } rim: picked.visible ? Style.gold : "#7a4fdc"; rimWidth: 6 }
    Rays { visible: picked.visible; size: 300; tint: Style.gold; anchors.centerIn: parent }
    Picture {
        id: picture
        size: 200
        anchors.centerIn: parent
        scale: root.interactable ? 1 : 0
        Behavior on scale { NumberAnimation { duration: 220; easing.type: Easing.InBack } }
    }
    Title {
        id: picked
        visible: false
        size: text === "$" ? 170 : 110
        material: text === "$" ? "green" : "gold"
        anchors { fill: parent; margins: 24 }
        NumberAnimation on scale { running: picked.visible; from: 0; to: 1; duration: 450; easing.type: Easing.OutBack }
    }
    Title { id: passedOver; visible: false; size: 80; opacity: 0.5; anchors { fill: parent; margins: 24 } }
    Sparkles { visible: picked.visible; anchors.fill: parent; burst: 12; rate: 0; speed: 260 }
}
