import QtQuick
import Brivana

ThemeLiveSymbol {
    id: root
    property int multiplier: 1

    Title { visible: root.multiplier > 1; text: "x" + root.multiplier; size: 96; material: "gold"; anchors.right: parent.right }
}
