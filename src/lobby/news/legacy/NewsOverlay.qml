import QtQuick
import Brivana

// The page in the middle faces the player; its neighbours peek in at the sides.
Overlay {
    id: root
    readonly property list<Item> m_news: [page0, page1, page2, page3, page4]
    readonly property list<Item> m_points: [point0, point1, point2, point3, point4]
    readonly property list<Item> m_toggles: [dot0, dot1, dot2, dot3, dot4]
    readonly property list<Item> newsImg: [page0.picture, page1.picture, page2.picture, page3.picture, page4.picture]
    property alias m_scroll: scroll
    property alias m_defaultLoadingImage: loading
    property alias m_newsScrollRect: dragArea
    property alias m_next: next
    property alias m_prev: previous
    property alias closeButton: close
    property Item dismissButton: close
    readonly property var newsImageUrl: ["content/slot_safari.png", "content/briefcases.png", "content/bingo_night.png"]
    readonly property real pageWidth: 520
    readonly property real pageHeight: 790
    readonly property real spacing: pageWidth + 50
    // Beside the pages, for an arrow each.
    readonly property real arrowRoom: 164
    // Whole pages only: the one in the middle and as many pairs of neighbours as fit between the arrows.
    readonly property int shownPages:
        Math.max(1, 2 * Math.floor(((width - 60 - 2 * arrowRoom + 50 + 1) / spacing - 1) / 2) + 1)

    component Page: Item {
        property alias picture: picture
        property alias tint: card.tint
        property alias glyph: glyph.source
        property alias headline: headline.text

        width: root.pageWidth
        height: root.pageHeight

        Card { id: card; anchors.fill: parent; radius: 48; rim: Style.gold; rimWidth: 8 }
        Picture { id: glyph; size: 280; anchors { centerIn: parent; verticalCenterOffset: -60 } }
        Title { id: headline; size: 64; material: "gold"; anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 60 } }
        Picture { id: picture; mode: Picture.Cover; radius: 40; anchors { fill: parent; margins: 8 } }
    }
    component Dot: Checkable {
        id: dot
        group: dots
        caption: "Page"
        width: 56
        height: 56
        interactable: false

        Slab { anchors.fill: parent; radius: width / 2; tint: dot.checked ? Style.gold : "#3d1a85"; rim: Style.gold; rimWidth: 4 }
    }

    Scrim {}
    Item { id: scroll; property real value: 0.5 }
    ToggleGroup { id: dots }

    Item {
        id: board
        width: root.shownPages * root.spacing - 50 + 2 * root.arrowRoom
        height: 1180
        anchors.centerIn: parent
        scale: Math.min(1, (root.height - 60) / height)

        Ribbon { text: "NEWS"; z: 2; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top } }
        CloseButton { id: close; z: 2; anchors { right: parent.right; top: parent.top; rightMargin: 20; topMargin: 10 } }

        Item {
            id: stage
            clip: true
            width: root.shownPages * root.spacing - 50 + 40
            height: root.pageHeight + 40
            anchors.centerIn: parent

            Item { id: point0; width: root.pageWidth; height: root.pageHeight; x: point2.x - 2 * root.spacing; y: 20 }
            Item { id: point1; width: root.pageWidth; height: root.pageHeight; x: point2.x - root.spacing; y: 20 }
            Item { id: point2; width: root.pageWidth; height: root.pageHeight; x: (stage.width - width) / 2; y: 20 }
            Item { id: point3; width: root.pageWidth; height: root.pageHeight; x: point2.x + root.spacing; y: 20 }
            Item { id: point4; width: root.pageWidth; height: root.pageHeight; x: point2.x + 2 * root.spacing; y: 20 }

            Page { id: page0; x: point2.x; y: 20; tint: "#c2255c"; glyph: "icons/slots"; headline: "NEW MACHINES" }
            Page { id: page1; x: point3.x; y: 20; tint: "#1f6fd6"; glyph: "icons/gift"; headline: "DAILY GIFTS" }
            Page { id: page2; x: point4.x; y: 20; tint: "#6a24c4"; glyph: "icons/trophy"; headline: "TOURNAMENTS" }
            Page { id: page3; x: point0.x; y: 20; tint: "#1fa845"; glyph: "icons/diamond"; headline: "GEM RUSH" }
            Page { id: page4; x: point1.x; y: 20; tint: "#e0741f"; glyph: "icons/entries"; headline: "SWEEPSTAKES" }

            Item {
                id: dragArea
                signal dragEnded()
                anchors.fill: parent

                DragHandler {
                    id: drag
                    target: null
                    yAxis.enabled: false
                    onTranslationChanged: if (active) scroll.value = Math.max(0, Math.min(1, 0.5 - translation.x / (2 * root.spacing)))
                    onActiveChanged: if (!active) dragArea.dragEnded()
                }
            }
        }
        Well {
            id: loading
            visible: false
            width: 220
            height: width
            radius: 56
            anchors.centerIn: stage

            Spinner { anchors.centerIn: parent }
        }
        RoundButton { id: previous; caption: "Previous page"; text: "<"; anchors { left: parent.left; leftMargin: 40; verticalCenter: stage.verticalCenter } }
        RoundButton { id: next; caption: "Next page"; text: ">"; anchors { right: parent.right; rightMargin: 40; verticalCenter: stage.verticalCenter } }
        Row {
            spacing: 24
            // Close under the pages, so that they clear the footer on a wide screen.
            anchors { horizontalCenter: parent.horizontalCenter; top: stage.bottom; topMargin: 10 }

            Dot { id: dot0 }
            Dot { id: dot1 }
            Dot { id: dot2 }
            Dot { id: dot3 }
            Dot { id: dot4 }
        }
    }
}
