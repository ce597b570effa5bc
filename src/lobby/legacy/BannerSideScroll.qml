import QtQuick
import Brivana

// Three frames on a ring; only the one in the middle is in view.
Item {
    id: root
    readonly property list<Item> m_news: [frame0, frame1, frame2]
    readonly property list<Item> m_points: [left, centre, right]
    readonly property list<Item> newsImg: [picture0, picture1, picture2]
    property alias m_scroll: scroll
    property alias previousButton: previous
    property alias nextButton: next
    property alias bannerButton: tap
    property real m_speed: 2
    property bool empty: false

    implicitWidth: Style.cardWidth
    implicitHeight: Style.cardHeight

    Item { id: scroll; property real value: 0.5 }

    Well { anchors.fill: parent; radius: 56 }
    Item {
        id: window
        clip: true
        anchors { fill: parent; margins: 14 }

        Item { id: left; x: -window.width; width: window.width; height: window.height }
        Item { id: centre; width: window.width; height: window.height }
        Item { id: right; x: window.width; width: window.width; height: window.height }

        Item {
            id: frame0
            visible: !root.empty
            x: 0
            width: window.width
            height: window.height

            Picture { id: picture0; mode: Picture.Cover; radius: 40; anchors.fill: parent }
        }
        Item {
            id: frame1
            visible: !root.empty
            x: window.width
            width: window.width
            height: window.height

            Picture { id: picture1; mode: Picture.Cover; radius: 40; anchors.fill: parent }
        }
        Item {
            id: frame2
            visible: !root.empty
            x: -window.width
            width: window.width
            height: window.height

            Picture { id: picture2; mode: Picture.Cover; radius: 40; anchors.fill: parent }
        }

        Touchable { id: tap; caption: "Banner"; visible: !root.empty; anchors.fill: parent; pressedScale: 0.98 }
    }
    Column {
        visible: root.empty
        spacing: 20
        anchors.centerIn: parent

        Picture { source: "lobby/no_news"; size: 200; anchors.horizontalCenter: parent.horizontalCenter }
        Body { text: "No news right now."; width: 700; color: Style.lilac; horizontalAlignment: Text.AlignHCenter }
    }
    RoundButton {
        id: previous
        visible: !root.empty
        caption: "Previous banner"
        text: "<"
        anchors { horizontalCenter: parent.left; verticalCenter: parent.verticalCenter }
    }
    RoundButton {
        id: next
        visible: !root.empty
        caption: "Next banner"
        text: ">"
        anchors { horizontalCenter: parent.right; verticalCenter: parent.verticalCenter }
    }
}
