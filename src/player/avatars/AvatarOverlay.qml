import QtQuick
import QtQuick.Layouts
import Brivana

Popup {
    id: root
    property var m_avatarItem: Array.from({length: tiles.count}, (_, index) => tiles.itemAt(index))
    property var rangeToggles: Array.from({length: ranges.count}, (_, index) => ranges.itemAt(index))
    property alias m_confirmWindow: confirmation
    property alias m_incrementButton: next
    property alias m_decrementButton: previous
    property alias m_faceTog: faces
    property alias m_flagTog: flags
    property alias m_cuteTog: cute

    title: "CHOOSE YOUR AVATAR"
    closable: true
    panelWidth: 1900
    panelHeight: 1220
    spacing: 20

    ToggleGroup { id: kinds }
    ToggleGroup { id: letters }

    ButtonRow {
        TabButton { id: faces; text: "FACES"; picture: "profile/faces"; group: kinds; checked: true }
        TabButton { id: flags; text: "FLAGS"; picture: "profile/flags"; group: kinds }
        TabButton { id: cute; text: "CUTE"; picture: "profile/cute"; group: kinds }
    }
    ButtonRow {
        visible: flags.checked
        spacing: 20
        Repeater {
            id: ranges
            model: ["A-F", "G-K", "L-P", "Q-U", "V-Z"]
            TabButton { text: modelData; group: letters; checked: index === 0; implicitWidth: 220; implicitHeight: 88 }
        }
    }
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        Grid {
            id: grid
            columns: 4
            anchors { fill: parent; leftMargin: 110; rightMargin: 110 }
            Repeater { id: tiles; model: 8; AvatarItem { width: grid.width / 4; height: grid.height / 2 } }
        }
        RoundButton { id: previous; caption: "Previous"; text: "<"; x: -20; anchors.verticalCenter: parent.verticalCenter }
        RoundButton { id: next; caption: "Next"; text: ">"; x: parent.width - width + 20; anchors.verticalCenter: parent.verticalCenter }
    }

    Item { visible: false; ConfirmAvatar { id: confirmation; parent: root } }
}
