import QtQuick
import QtQuick.Layouts
import Brivana

Item {
    id: root
    // Larger and lower, to be noticed beside spinning reels.
    property bool overSlots: false
    // Held while the host speaks of it: lower, over the pictures, so that it leaves the page's title and tabs in view.
    property bool heldByHost: false
    // A screen that keeps a place for toasts, so that they cover none of its parts, has them come down there.
    property Item place: null
    // Reads the place's geometry, so that the toast follows it when the window changes.
    readonly property rect placeRect: place ? mapped(place, place.x, place.y, place.width, place.height, parent.width)
                                            : Qt.rect(0, 0, 0, 0)
    readonly property Item toastGroup: group
    readonly property Item board: board
    readonly property Item icon: icon
    readonly property Item title: title
    readonly property Item message: message
    readonly property Item multiplier: multiplier

    function mapped(item) { return parent.mapFromItem(item, 0, 0, item.width, item.height) }

    y: place ? placeRect.y + (placeRect.height - height) / 2
             : Style.headerHeight + (overSlots ? 50 : heldByHost ? 380 : 30)
    width: place ? 800 : 860
    height: place ? 200 : 180
    scale: overSlots ? 1.2 : place ? placeRect.width / width : 1
    anchors.horizontalCenterOffset: place ? placeRect.x + placeRect.width / 2 - parent.width / 2 : 0

    Item {
        visible: group.opacity > 0
        y: -30 * Math.pow(1 - group.opacity, 3)
        width: parent.width
        height: parent.height

        Panel {
            id: board
            opacity: group.opacity
            radius: 50
            rimWidth: 6
            lip: 8
            shadow: 20
            anchors { fill: parent; margins: 8 }
        }
        Item {
            id: group
            opacity: 0
            anchors.fill: parent

            Rays { size: 250; tint: "#c0ffd23f"; anchors.centerIn: icon }
            Picture { id: icon; size: 136; x: 36; anchors.verticalCenter: parent.verticalCenter }
            RowLayout {
                spacing: 16
                anchors {
                    fill: parent
                    leftMargin: 190
                    rightMargin: 44
                    topMargin: (root.height - 136) / 2
                    bottomMargin: 24
                }
                Item {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Title { id: title; size: 42; material: "gold"; width: parent.width; height: 54 }
                    Title { id: message; size: 64; y: 52; width: parent.width; height: 78 }
                }
                Tag { id: multiplier; visible: text !== ""; size: 44; rotation: 6 }
            }
            Sparkles { rate: 5; size: 60; anchors.fill: parent }
        }
    }
}
