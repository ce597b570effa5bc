import QtQuick
import Brivana

SocialBar {
    readonly property Item m_invite_text: headline
    readonly property Item m_button: button

    icon: "social/invite"
}
