import QtQuick
import Brivana

// Shows where a list stands, when there is more of it than fits.
Rectangle {
    required property Flickable view
    property bool horizontal: false
    readonly property real share: horizontal ? view.visibleArea.widthRatio : view.visibleArea.heightRatio

    parent: view
    visible: share < 0.999
    x: horizontal ? view.visibleArea.xPosition * view.width : view.width - width
    y: horizontal ? view.height - height : view.visibleArea.yPosition * view.height
    width: horizontal ? share * view.width : 10
    height: horizontal ? 10 : share * view.height
    radius: 5
    color: Style.lilac
    opacity: view.moving ? 0.8 : 0.3
}
