import QtQuick
import Brivana

Overlay {
    id: root
    property alias machineName: ribbon
    property alias m_popupObject: bubble
    property alias closeButton: close
    property alias blackArea: scrim
    property alias unavailable: empty
    readonly property list<Item> m_catbutton: [standard, highLimit, highRoller]

    Scrim { id: scrim; blocker: false; caption: "Dismiss"; strength: 0.88 }
    Rays { size: 2600; tint: "#50b45cff"; anchors.centerIn: parent }

    Item {
        id: board
        width: 1860
        height: 1210
        anchors.centerIn: parent

        NumberAnimation on scale {
            running: root.visible
            from: 0.85
            to: 1
            duration: 380
            easing.type: Easing.OutBack
        }

        Ribbon { id: ribbon; anchors.horizontalCenter: parent.horizontalCenter }
        CloseButton { id: close; anchors { right: parent.right; verticalCenter: ribbon.verticalCenter } }
        Row {
            id: cabinets
            spacing: 60
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 14 }

            CategoryButton { id: standard; caption: "STANDARD"; tint: "#1f6fd6"; emblem: "icons/tier_standard" }
            CategoryButton { id: highLimit; caption: "HIGH LIMIT"; tint: "#c22548"; emblem: "icons/tier_high_limit" }
            CategoryButton { id: highRoller; caption: "HIGH ROLLER"; tint: "#6a24c4"; emblem: "icons/tier_high_roller" }
        }
        EmptyState {
            id: empty
            visible: false
            picture: "icons/lock"
            text: "This machine is not open to play right now. Please check back later!"
            anchors.centerIn: parent
        }
        HintBubble {
            id: bubble
            property int category: 0
            readonly property Item cabinet: root.m_catbutton[category]

            visible: false
            x: cabinets.x + cabinet.x + (cabinet.width - width) / 2
            y: cabinets.y + 690
        }
    }
}
