import QtQuick
import QtQuick.Layouts
import Brivana

Popup {
    property alias m_titleText: result
    property alias collectButton: collect

    title: "GAME OVER"
    festive: true

    Picture { source: "icons/money_bag"; size: 300; Layout.alignment: Qt.AlignHCenter }
    Heading { id: result }
    PushButton { id: collect; text: "COLLECT" }
}
