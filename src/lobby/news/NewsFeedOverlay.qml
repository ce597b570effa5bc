import QtQuick
import QtQuick.Layouts
import Brivana

Popup {
    id: root
    property alias newsList: list
    property alias m_loading: loading
    property alias m_EmptyNewsFeed: empty

    title: "NEWS"
    closable: true
    panelWidth: 1880
    panelHeight: height - 210

    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        Scroller {
            id: scroller
            anchors.fill: parent

            Column { id: list; y: 10; width: scroller.width - 26; spacing: 30 }
        }
        Spinner { id: loading; anchors.centerIn: parent }
        EmptyState {
            id: empty
            visible: false
            picture: "lobby/no_news"
            text: "No news right now. Check back soon for gifts and events!"
            anchors.centerIn: parent
        }
    }
}
