import QtQuick
import QtQuick.Layouts
import Brivana

Popup {
    property alias m_redeemPanel: entry
    property alias m_loading: busy
    property alias m_inputCode: code
    property alias redeemButton: redeem

    title: "REDEEM A CODE"
    closable: true

    Picture { source: "icons/gift"; size: 240; Layout.alignment: Qt.AlignHCenter }
    ColumnLayout {
        id: entry
        spacing: Style.gap

        TextField { id: code; placeholder: "Enter your code"; Layout.fillWidth: true }
        PushButton { id: redeem; text: "REDEEM" }
    }
    Spinner { id: busy; Layout.alignment: Qt.AlignHCenter }
}
