import QtQuick
import Brivana

Well {
    id: root
    property alias prizes: prizes
    property alias amount: amount

    radius: height * 0.3

    PrizingDisplay {
        id: prizes
        look: "inline"
        size: root.height * 0.74
        fontSize: root.height * 0.48
        horizontalAlignment: Qt.AlignLeft
        anchors { fill: parent; leftMargin: 18; rightMargin: amount.width + 36 }
    }
    Title {
        id: amount
        size: Math.max(30, root.height * 0.4)
        material: "gold"
        anchors { right: parent.right; rightMargin: 22; verticalCenter: parent.verticalCenter }
    }
}
