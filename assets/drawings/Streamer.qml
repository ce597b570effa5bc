import QtQuick
import Brivana

Item {
    Rectangle { width: parent.width * 0.8; height: parent.height * 0.42; radius: 5; anchors.centerIn: parent }
}
