import QtQuick
import Brivana

SocialBar {
    readonly property Item m_button: button

    headlineText: "Gifts cost you nothing. Treat all your friends at once!"
}
