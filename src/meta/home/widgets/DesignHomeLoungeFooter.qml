import QtQuick
import Brivana

DesignHomeBar {
    property alias m_iPadFooter: tall
    property alias infoButton: info
    property alias historyButton: history
    property alias catalogueButton: catalogue
    property alias decorateButton: decorate
    property alias furnitureButton: furniture
    property alias shareButton: share

    component Entry: Touchable {
        id: entry
        property alias picture: icon.source
        width: 300
        height: 190

        Picture { id: icon; size: 128; greyed: !entry.interactable; anchors.horizontalCenter: parent.horizontalCenter }
        Title { text: entry.caption; size: 46; y: 134; width: parent.width }
    }

    Tag {
        id: tall
        text: "MY HOME"; size: 44
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top }
    }
    RoundButton { id: info; caption: "How to decorate"; text: "?"; x: 36; y: -150 }
    Row {
        spacing: 36
        anchors { centerIn: parent; verticalCenterOffset: 6 }

        Entry { id: history; caption: "HISTORY"; picture: "meta/history" }
        Entry { id: catalogue; caption: "CATALOGUE"; picture: "meta/catalogue" }
        PushButton { id: decorate; text: "DECORATE"; picture: "meta/decorate"; y: 18; width: 580; height: 156 }
        Entry { id: furniture; caption: "FURNITURE"; picture: "icons/furniture" }
        Entry { id: share; caption: "SHARE"; picture: "meta/share" }
    }
}
