import QtQuick
import Brivana

SocialRow {
    readonly property Item m_name: headline
    readonly property Item m_mutualfriends: detail
    readonly property Item m_image_url: picture
    readonly property Item m_button: button

    detailText: "Mutual friends: "
    buttonText: "ADD FRIEND"
    buttonTint: Style.blue
}
