import QtQuick
import Brivana

Overlay {
    property alias logo: logo
    property alias animator: motion

    sortingOrder: Layers.loading

    Backdrop { source: "shell/stage" }
    Picture { id: logo; source: "shell/logo"; width: 1300; anchors { centerIn: parent; verticalCenterOffset: -120 } }
    Spinner { anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 160 } }

    Motion {
        id: motion
        Clip {
            name: "LoadingLoop"
            loops: Animation.Infinite
            NumberAnimation { target: logo; property: "scale"; from: 1; to: 1.05; duration: 1800; easing.type: Easing.SineCurve }
        }
    }
}
