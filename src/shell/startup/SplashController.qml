import QtQuick
import Brivana

Overlay {
    Rectangle { anchors.fill: parent; color: Style.night }
    Glow { size: 1900; tint: "#a05a22b4"; anchors.centerIn: parent }
    Picture { source: "shell/logo"; width: 1300; anchors.centerIn: parent }
}
