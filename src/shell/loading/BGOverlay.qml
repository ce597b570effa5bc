import QtQuick
import Brivana

Overlay {
    property alias background: picture
    property var backgrounds: ["shell/lobby_violet", "shell/lobby_ocean", "shell/lobby_ruby"]

    sortingOrder: Layers.background

    Backdrop { id: picture; source: "shell/lobby_violet" }
}
