import QtQuick
import Brivana

Card {
    id: root
    property alias icon: icon
    property alias dim: dim
    property alias title: title
    property alias subTitle: description
    property alias progress: progress

    width: parent.width
    height: 170

    Picture { id: icon; x: 24; y: 20; size: 130 }
    Title { id: title; x: 180; y: 22; size: 58; material: "gold" }
    Caption { id: description; x: 180; y: 100; size: 40 }
    Title { id: progress; size: 64; anchors { right: parent.right; margins: 44; verticalCenter: parent.verticalCenter } }
    Rectangle { id: dim; anchors.fill: parent; radius: root.radius; color: "#6014062e" }
}
