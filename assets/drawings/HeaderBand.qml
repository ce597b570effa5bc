import QtQuick
import Brivana

// The header's background, with its gold edge and the shadow below that. It is stretched across.
Column {
    Rectangle {
        width: parent.width
        height: Style.headerHeight - 8
        gradient: Gradient {
            GradientStop { position: 0; color: "#5b26bd" }
            GradientStop { position: 0.45; color: "#35117a" }
            GradientStop { position: 1; color: "#1c0745" }
        }
    }
    Rectangle {
        width: parent.width
        height: 8
        gradient: Gradient {
            GradientStop { position: 0; color: "#fff3a0" }
            GradientStop { position: 0.5; color: Style.gold }
            GradientStop { position: 1; color: "#b9700a" }
        }
    }
    Rectangle {
        width: parent.width
        height: 30
        gradient: Gradient {
            GradientStop { position: 0; color: "#90000000" }
            GradientStop { position: 1; color: "transparent" }
        }
    }
}
