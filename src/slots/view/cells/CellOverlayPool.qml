import QtQuick

Item {
    readonly property string m_poolPrefab: "CellOverlay"

    anchors.fill: parent
}
