import QtQuick
import Brivana

// One reel. All turn at one speed, so the longer its column, the later it stops.
Item {
    required property int reel
    // From the top of the column down. The first five are repeated at its end, where the machine opens.
    required property var symbols
    property real blur: 0

    readonly property var m_order: symbols.concat(symbols.slice(0, 5))
    readonly property point m_gridSize: Qt.point((reel - 2) * SlotsGrid.reelWidth, SlotsGrid.rowHeight)
    readonly property point m_startPosition: Qt.point(m_gridSize.x, -symbols.length * SlotsGrid.rowHeight)
    readonly property string m_cellTemplate: "SlotsCell"
    readonly property string m_cellAnimationTemplate: "SlotsCellAnimation"

    // In world units and seconds.
    readonly property real m_speed: 18
    readonly property real m_readyTime: 0.14
    readonly property real m_readyDistance: 0.35
    readonly property real m_stopBounceTime: 0.22
    readonly property real m_stopBounceDistance: -0.35
    readonly property real m_blurDistance: 0.08
}
