import QtQuick
import Brivana

// A picture over the whole of its parent that no tap gets past.
Picture {
    anchors.fill: parent
    mode: Picture.Cover
    exact: true

    Pressable { anchors.fill: parent; blocker: true }
}
