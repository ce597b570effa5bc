import QtQuick
import Brivana

ThemeLiveSymbol {
    property alias amount: amount
    // World units, as its cell's picture, from which it hangs as that does.
    property real lift: 0

    anchors { topMargin: -lift * SlotsGrid.unit; bottomMargin: lift * SlotsGrid.unit }
    transform: Translate { y: lift * SlotsGrid.unit }

    Title {
        id: amount
        width: parent.width * 0.74; height: parent.height * 0.3
        anchors.centerIn: parent
        size: 60
        material: "gold"
    }
}
