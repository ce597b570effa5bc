import QtQuick
import Brivana

PushButton {
    id: root
    readonly property Item m_button: root
    property alias m_downloadGameObject: download
    property alias m_downloadProgressImage: download
    property alias m_progressText: download
    property var m_images: []
    property string m_assetBundleName
    property color enabledColor: "white"
    property color disabledColor: "white"

    ProgressBar {
        id: download
        visible: false
        height: 52
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.bottom; margins: 24 }
    }
}
