import QtQuick
import QtQuick.Layouts
import Brivana

Popup {
    title: "DOWNLOAD"

    Picture { source: "lobby/download"; size: 240; Layout.alignment: Qt.AlignHCenter }
    Body { text: "This machine has to be downloaded before you can play it." }
}
