import QtQuick
import Brivana

Item {
    id: root
    property alias infoCard: shown
    property alias fadeCard: coming
    property alias fadeCardCanvasGroup: fade
    property alias pageItemParent: pages
    property int currentPage: 0
    readonly property Component pageItem: Touchable {
        id: dot
        property int page

        caption: "Page " + (page + 1)
        width: 52
        height: 52

        Slab {
            width: 32
            height: width
            radius: width / 2
            tint: dot.page === root.currentPage ? Style.gold : Style.violet
            lip: 0
            anchors.centerIn: parent
        }
    }

    width: Style.cardWidth
    height: Style.cardHeight

    SweepstakesItem { id: shown; paged: pages.visible }
    Item {
        id: fade
        visible: false
        anchors.fill: parent

        SweepstakesItem { id: coming; paged: pages.visible }
    }
    Well {
        visible: pages.visible
        radius: height / 2
        rim: Style.gold
        anchors { fill: pages; topMargin: 6; bottomMargin: 6 }
    }
    // Inside the card, below its closing date.
    Row { id: pages; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 12 } }
}
