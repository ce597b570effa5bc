import QtQuick
import Brivana

TournamentResultRow {
    property alias nameText: name
    property alias locationText: location

    Title { id: name; width: 420; size: 48; horizontalAlignment: Qt.AlignLeft }
    Caption { id: location; width: 420; horizontalAlignment: Qt.AlignLeft }
}
