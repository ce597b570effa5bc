import QtQuick
import QtQuick.Layouts
import Brivana

Popup {
    id: root
    readonly property var collections: Array.from(rows.children)
    readonly property var rewardObjects: collections.map(row => row.rewardObject)

    title: "COLLECTIONS"
    closable: true
    panelWidth: Math.min(width - 140, 2360)
    panelHeight: height - 190
    spacing: 20

    Body { text: "Find all five items of a set, then trade them for its reward!"; size: 44; color: Style.cream }
    Scroller {
        id: scroller
        Layout.fillWidth: true
        Layout.fillHeight: true

        Column {
            id: rows
            width: scroller.width - 24
            spacing: 24

            CollectionItemHandler { title: "CARDS"; accent: Style.red }
            CollectionItemHandler { title: "CHIPS"; accent: Style.blue }
            CollectionItemHandler { title: "RINGS"; accent: Style.pink }
            CollectionItemHandler { title: "DRINKS"; accent: Style.orange }
            CollectionItemHandler { title: "STONES"; accent: "#10b5a8" }
            CollectionItemHandler { title: "TROPHIES"; accent: "#d9a000" }
            CollectionItemHandler { title: "SLOTS"; accent: Style.green }
            CollectionItemHandler { title: "SCULPTURES"; accent: "#6f86b8" }
            CollectionItemHandler { title: "PAINTINGS"; accent: "#b04cf0" }
            CollectionItemHandler { title: "VASES"; accent: Style.bronze }
        }
    }
}
