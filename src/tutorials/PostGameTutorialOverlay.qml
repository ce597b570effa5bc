import QtQuick
import QtQuick.Layouts
import Brivana

TutorialScreen {
    id: root
    property alias registerObject: panel
    property alias loginRewardText: reward
    property alias googleLoginButton: google
    property alias appleLoginButton: apple
    property alias guestButton: guest
    property alias leaveButton: leave

    // Above the host's box, which speaks from the bottom.
    Panel {
        id: panel
        visible: false
        width: 1060
        height: column.implicitHeight + 150
        scale: Math.min(1, (root.height - Style.headerHeight - 500) / height, (root.width - 120) / width)
        transformOrigin: Item.Top
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: Style.headerHeight + 40 }

        ColumnLayout {
            id: column
            spacing: Style.gap
            anchors { fill: parent; margins: 60; topMargin: 100; bottomMargin: 50 }

            RowLayout {
                spacing: 30
                Layout.alignment: Qt.AlignHCenter

                Picture {
                    source: "icons/money_bag"
                    size: 200
                    Rays { z: -1; size: 380; anchors.centerIn: parent }
                }
                Title { id: reward; size: 50; material: "gold" }
            }
            PushButton { id: google; text: "Sign in With Google"; implicitWidth: 820 }
            PushButton { id: apple; text: "Sign in With Apple"; implicitWidth: 820; tint: Style.blue }
            Touchable {
                id: guest
                caption: "Continue as Guest"
                implicitWidth: 600
                implicitHeight: 80
                Layout.alignment: Qt.AlignHCenter

                Caption { text: guest.caption; size: 44; anchors.fill: parent }
            }
        }
        Ribbon {
            text: "SIGN IN"
            anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top }
        }
        CloseButton {
            id: leave
            anchors { right: parent.right; top: parent.top; margins: -36 }
        }
    }
}
