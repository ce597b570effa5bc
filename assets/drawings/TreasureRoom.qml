import QtQuick
import Brivana

// The shop's backdrop: velvet, a warm light and drifting coins.
Rectangle {
    id: room

    gradient: Gradient {
        GradientStop { position: 0; color: "#16052f" }
        GradientStop { position: 0.6; color: "#3b0f66" }
        GradientStop { position: 1; color: "#6b1463" }
    }

    Light { x: room.width * 0.1; y: room.height * 0.3; width: room.width * 0.8; height: width; tint: "#90ff9d2e" }
    Repeater {
        model: 34

        Coin {
            x: (index * 0.618 % 1) * room.width - 128
            y: (index / 33) * room.height - 128
            width: 256
            height: 256
            scale: 0.14 + index % 4 * 0.07
            rotation: index * 53
            opacity: 0.13
        }
    }
}
