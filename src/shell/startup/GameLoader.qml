import QtQuick

Item {
    property bool isAutoClose: false
    property int delayClose: 5

    anchors.fill: parent
}
