import QtQuick
import Brivana

ThemeLiveSymbol {
    id: root
    // Shown only by the clips of the machines whose wilds multiply.
    property int multiplier: 1
    readonly property alias multiplierMotion: motion

    Title {
        id: times
        visible: root.multiplier > 1
        text: "x" + root.multiplier
        size: 96
        material: "gold"
        anchors.right: parent.right
    }

    Motion {
        id: motion

        Clip { name: "Multiplier_Two"; PropertyAction { target: root; property: "multiplier"; value: 2 } Pop {} }
        Clip { name: "Multiplier_Three"; PropertyAction { target: root; property: "multiplier"; value: 3 } Pop {} }
        Clip { name: "Multiplier_Five"; PropertyAction { target: root; property: "multiplier"; value: 5 } Pop {} }
    }

    component Pop: SequentialAnimation {
        NumberAnimation { target: times; property: "scale"; from: 0.2; to: 1.3; duration: 220; easing.type: Easing.OutBack }
        NumberAnimation { target: times; property: "scale"; to: 1; duration: 160 }
    }
}
