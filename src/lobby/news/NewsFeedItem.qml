import QtQuick
import QtQuick.Layouts
import Brivana

Card {
    property alias m_from: from
    property alias m_sent: sent
    property alias m_message: message
    property alias m_image_message: picture
    property alias m_button: button

    width: parent ? parent.width : 0
    height: Math.max(row.implicitHeight, 240) + 52

    RowLayout {
        id: row
        spacing: Style.gap
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: 30 }

        Picture {
            id: picture
            // Width over height.
            property real aspect: 1

            visible: !empty
            radius: 26
            Layout.preferredWidth: Math.min(240 * aspect, 520)
            Layout.preferredHeight: Layout.preferredWidth / aspect
        }
        ColumnLayout {
            spacing: 4

            Title {
                id: from
                text: "From: "
                size: 50
                material: "gold"
                horizontalAlignment: Text.AlignLeft
                Layout.fillWidth: true
            }
            Caption { id: sent; text: "Sent: "; size: 32 }
            Body { id: message; size: 44; horizontalAlignment: Text.AlignLeft; Layout.topMargin: 10 }
        }
        PushButton { id: button; implicitWidth: 380; implicitHeight: 126 }
    }
}
