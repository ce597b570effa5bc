import QtQuick
import Brivana

SocialRow {
    readonly property Item m_name: headline
    readonly property Item m_image_url: picture
    readonly property Item m_button: button

    sticker: button.interactable ? "" : "icons/check"
}
