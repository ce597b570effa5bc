import QtQuick
import Brivana

ThemeLiveSymbol {
    property alias amount: amount

    Title {
        id: amount
        width: parent.width * 0.74; height: parent.height * 0.3
        anchors.centerIn: parent
        size: 60
        material: "gold"
    }
}
