import QtQuick
import Brivana

// One booster with its passes.
ShopShowcase {
    id: root

    property alias title: heading.text
    property alias pitch: pitch.text
    readonly property alias timer: timer
    readonly property alias shortPass: shortPass
    readonly property alias middlePass: middlePass
    readonly property alias longPass: longPass

    pictureSize: 270
    pictureCentre: 220
    sparkling: timer.text !== ""

    Tag {
        id: timer
        visible: text !== ""
        size: 42
        tint: Style.green
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top }
    }
    Column {
        x: 24
        y: 400
        width: parent.width - 48

        Title { id: heading; size: 68; material: "gold"; width: parent.width }
        Body { id: pitch; size: 38; width: parent.width; height: 110 }
    }
    Column {
        spacing: 22
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 28; bottomMargin: 40 }

        ShopPass { id: shortPass; width: parent.width }
        ShopPass { id: middlePass; width: parent.width }
        ShopPass { id: longPass; width: parent.width }
    }
}
