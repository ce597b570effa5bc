import QtQuick
import Brivana

Item {
    property alias text: label

    width: label.implicitWidth
    height: 90
    Title { id: label; size: 76; material: "gold"; anchors.verticalCenter: parent.verticalCenter }
}
