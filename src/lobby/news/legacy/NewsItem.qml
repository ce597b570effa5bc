import QtQuick
import Brivana

Item {
    id: root
    property bool read: false
    property alias m_titleUI: title
    property alias m_messageUI: message
    property alias m_dateUI: date
    property alias m_buttonTxt: button
    property alias m_iconUI: icon
    property alias m_rowUI: spark
    property alias m_readRow: unread
    readonly property string m_readIcon: "legacylobby/news_read"
    readonly property string m_unreadIcon: "legacylobby/news_unread"
    readonly property string m_unreadRow: "legacylobby/news_spark"
    readonly property list<Item> m_btnImage: [buttonIcon]
    readonly property var m_unreadBtn: ["legacylobby/news_open"]
    readonly property var m_readBtn: ["legacylobby/news_done"]

    width: 1760
    height: 250

    Card {
        anchors.fill: parent
        tint: root.read ? "#2e1763" : "#4a1f9c"
        rim: root.read ? "#5b3fa8" : Style.gold
        rimWidth: root.read ? 4 : 6
    }
    Picture { id: icon; size: 170; anchors { left: parent.left; leftMargin: 40; verticalCenter: parent.verticalCenter } }
    Picture { id: spark; size: 80; x: icon.x + icon.width - 50; y: 14 }
    Column {
        spacing: 6
        anchors { left: icon.right; leftMargin: 36; right: date.left; rightMargin: 30; verticalCenter: parent.verticalCenter }

        Title { id: title; size: 60; height: 72; width: parent.width; horizontalAlignment: Text.AlignLeft }
        Body { id: message; size: 40; width: parent.width; color: Style.lilac; horizontalAlignment: Text.AlignLeft }
    }
    Tag { id: unread; text: "NEW"; tint: Style.pink; x: 18; y: -14; rotation: -8 }
    Caption { id: date; anchors { right: button.left; rightMargin: 36; verticalCenter: parent.verticalCenter } }
    // Says whether the message was opened; the row itself has no action.
    Tag {
        id: button
        tint: root.read ? Style.blue : Style.green
        size: 44
        implicitWidth: 240
        anchors { right: parent.right; rightMargin: 40; verticalCenter: parent.verticalCenter }

        Picture { id: buttonIcon; size: 70; anchors { right: parent.left; rightMargin: -44; top: parent.top; topMargin: -30 } }
    }
}
