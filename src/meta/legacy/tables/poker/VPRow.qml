import QtQuick
import Brivana

Card {
    property alias m_cardCombination: hand
    property var m_betSizes: [one, two, three, four, five]

    width: 1500
    height: 96
    radius: 24
    lip: 4

    Title { id: hand; x: 30; width: 560; height: parent.height; size: 46; horizontalAlignment: 1 }
    Row {
        x: 600
        height: parent.height
        Title { id: one; width: 180; height: parent.height; size: 46; material: "gold" }
        Title { id: two; width: 180; height: parent.height; size: 46; material: "gold" }
        Title { id: three; width: 180; height: parent.height; size: 46; material: "gold" }
        Title { id: four; width: 180; height: parent.height; size: 46; material: "gold" }
        Title { id: five; width: 180; height: parent.height; size: 46; material: "gold" }
    }
}
