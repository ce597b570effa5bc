import QtQuick
import Brivana

Item {
    property alias m_broadcast: band
    property alias m_countdownParent: countdown
    property alias m_countdownTitle: countdownTitle
    property alias m_countdownMessageParent: count
    property alias m_countdownText: count
    property alias m_titleMessageParent: withMessage
    property alias m_broadTitle: title
    property alias m_broadMessage: message
    property alias m_titleParent: titleOnly
    property alias m_broadTitleOnly: titleOnly

    anchors.fill: parent
    z: Layers.popup

    Panel {
        id: band
        visible: false
        width: 1400
        height: 380
        anchors.centerIn: parent

        Heading { id: titleOnly; visible: false; size: 130; anchors { fill: parent; margins: 50 } }
        Item {
            id: withMessage
            visible: false
            anchors { fill: parent; margins: 50 }
            Heading { id: title; width: parent.width; height: 130; size: 110 }
            Body { id: message; anchors { fill: parent; topMargin: 140 } }
        }
        Item {
            id: countdown
            visible: false
            anchors { fill: parent; margins: 40 }
            Title { id: countdownTitle; width: parent.width; height: 90; size: 70 }
            BingoCountdownNumber { id: count; size: 190; anchors { fill: parent; topMargin: 90 } }
        }
    }
}
