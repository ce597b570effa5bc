import QtQuick
import Brivana

// A picture or one sign on a disc. Give it a `caption`.
PushButton {
    implicitWidth: 116
    implicitHeight: implicitWidth
    radius: height / 2
    size: height * 0.58
    tint: Style.blue
}
