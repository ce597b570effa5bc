import QtQuick
import Brivana

SocialBar {
    readonly property Item m_button: button
    readonly property Item m_item_text: headline
}
