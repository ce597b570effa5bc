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
        width: 64
        height: 64

        Slab {
            width: 36
            height: width
            radius: width / 2
            tint: dot.page === root.currentPage ? Style.gold : Style.violet
            lip: 0
            anchors.centerIn: parent
        }
    }

    width: Style.cardWidth
    height: Style.cardHeight

    SweepstakesItem { id: shown }
    Item {
        id: fade
        visible: false
        anchors.fill: parent

        SweepstakesItem { id: coming }
    }
    Well {
        visible: pages.visible
        radius: height / 2
        rim: Style.gold
        anchors { fill: pages; topMargin: 6; bottomMargin: 6 }
    }
    Row { id: pages; anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.bottom } }
}
