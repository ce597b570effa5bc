import QtQuick
import Brivana

// Lands with a thump each time it is shown.
Heading {
    id: root

    Motion {
        initial: "Land"
        Clip {
            name: "Land"
            NumberAnimation { target: root; property: "scale"; from: 1.5; to: 1; duration: 320; easing.type: Easing.OutBack }
        }
    }
}
