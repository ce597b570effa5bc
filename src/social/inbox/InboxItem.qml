import QtQuick
import Brivana

SocialRow {
    id: root
    // "GIFT", "FRIEND", or the type of an inbox record.
    property string kind
    property string buttonColour: "gray"
    readonly property Item m_from: detail
    readonly property Item m_message: headline
    readonly property Item m_button: button
    readonly property Item m_image_url: picture

    icon: ({ CASH_PRIZE: "icons/cash", OFFER: "icons/coin", SURVEY: "icons/coin", INBOX_ITEM: "social/message" })[kind]
          ?? "social/player"
    sticker: ({ GIFT: "icons/gift", FRIEND: "social/friends" })[kind] ?? ""
    buttonText: "UNAVAILABLE"
    buttonTint: buttonColour === "gray" ? Style.grey : Style[buttonColour]
}
