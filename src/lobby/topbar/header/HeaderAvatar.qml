import QtQuick
import Brivana

Touchable {
    readonly property Item m_avatarImage: face
    readonly property Item m_avatarRing: ring

    caption: "Avatar"
    implicitWidth: 126
    implicitHeight: 126

    Slab { radius: width / 2; tint: Style.blue; lip: 0; anchors.fill: face }
    Picture { id: face; source: "topbar/avatar"; mode: Picture.Cover; size: 108; radius: 54; anchors.centerIn: parent }
    Picture { id: ring; anchors.fill: parent }
}
