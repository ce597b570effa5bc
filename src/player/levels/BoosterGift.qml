import QtQuick
import QtQuick.Layouts
import Brivana

// Some free hours of one booster.
ColumnLayout {
    id: root
    property alias picture: spotlight.picture
    property alias name: heading.text
    property alias benefit: message.text
    property int hours: 0

    anchors.fill: parent
    spacing: 16

    Spotlight { id: spotlight; size: 340; Layout.topMargin: 20 }
    Heading { id: heading; size: 110 }
    Body { id: message; size: 48 }
    Tag { text: root.hours + (root.hours === 1 ? " HOUR" : " HOURS"); size: 56; Layout.alignment: Qt.AlignHCenter }
}
