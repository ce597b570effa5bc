import QtQuick
import QtQuick.Layouts
import Brivana

// A page of the rules: a row of illustrations over a few sentences.
ColumnLayout {
    id: root
    default property alias illustrations: row.data
    property alias title: heading.text
    property alias text: body.text

    anchors.fill: parent
    spacing: 20

    Heading { id: heading; size: 76 }
    Row { id: row; spacing: 50; Layout.alignment: Qt.AlignHCenter }
    Body { id: body; size: 46; Layout.fillHeight: true }
}
