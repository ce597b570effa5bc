import QtQuick
import Brivana

Overlay {
    id: root
    property alias m_progressBar: bar
    property alias m_progressText: caption
    property real m_maxSize: 1500

    sortingOrder: Layers.loading + 1

    Well {
        id: track
        width: root.m_maxSize + 24
        height: 84
        radius: 42
        rim: Style.gold
        rimWidth: 6
        shadow: 24
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 150 }

        Slab {
            id: bar
            x: 12; y: 12
            width: root.m_maxSize * 0.05
            height: 60
            tint: Style.green
            gloss: 0.55
            lip: 0
        }
    }
    Title {
        id: caption
        size: 50
        anchors { left: track.left; right: track.right; bottom: track.top; bottomMargin: 18 }
    }
}
