import QtQuick
import Brivana

Item {
    property alias m_adBtn: button
    property alias m_adImage: picture
    readonly property var m_adSprite: ["icons/ad", "icons/check"]

    implicitWidth: 200
    implicitHeight: 200

    Touchable {
        id: button
        caption: "Watch a video"
        anchors.fill: parent

        // Green once it can no longer be tapped, so that the tick reads as done rather than as another offer.
        Card { tint: button.interactable ? Style.orange : Style.green; rim: Style.gold; anchors.fill: parent }
        Picture { id: picture; source: "icons/ad"; anchors { fill: parent; margins: 28 } }
    }
}
