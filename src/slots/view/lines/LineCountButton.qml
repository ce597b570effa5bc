import QtQuick
import Brivana

Picture {
    id: root
    readonly property Item m_plaque: root
    readonly property Item m_textMesh: count

    width: 120
    height: 110
    mode: Picture.Stretch

    Title { id: count; y: 10; width: parent.width; size: 48; material: "gold" }
    Title { y: 60; width: parent.width; text: "LINES"; size: 31 }
}
