import QtQuick
import Brivana

Popup {
    id: root
    property alias m_name: root.heading
    property alias m_description: description
    property alias m_furnitureImage: piece.image

    visible: false
    closable: true

    Spotlight { id: piece; size: 440 }
    Body { id: description }
}
