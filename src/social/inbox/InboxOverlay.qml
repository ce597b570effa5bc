import QtQuick
import QtQuick.Layouts
import Brivana

Popup {
    property alias m_inboxItems: inboxPage
    property alias m_sendGifts: sendPage
    property alias m_suggestedFriends: suggestedPage
    property alias m_inboxTog: inboxTab
    property alias m_sendTog: sendTab
    property alias m_suggestedTog: suggestedTab
    property alias m_loading: loading

    component Tab: TabButton {
        group: tabs
        Layout.fillWidth: true
    }

    title: "GIFTS & FRIENDS"
    closable: true
    panelWidth: 1880
    panelHeight: height - 210
    spacing: 24

    RowLayout {
        spacing: 24
        Layout.fillHeight: false

        ToggleGroup { id: tabs }
        Tab { id: inboxTab; text: "INBOX"; picture: "topbar/inbox"; checked: true }
        Tab { id: sendTab; text: "SEND GIFTS"; picture: "icons/gift" }
        Tab { id: suggestedTab; text: "FIND FRIENDS"; picture: "social/friends" }
    }
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        InboxPage {
            id: inboxPage
            emptyPicture: "social/empty_inbox"
            emptyText: "Your inbox is empty. Gifts and prizes will wait for you here!"
        }
        InboxPage {
            id: sendPage
            emptyPicture: "social/friends"
            emptyText: "Add some friends, and swap free gifts with them every day!"
        }
        InboxPage { id: suggestedPage }
        Spinner { id: loading; anchors.centerIn: parent }
    }
}
