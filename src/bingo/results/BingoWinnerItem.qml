import QtQuick
import Brivana

Card {
    id: root
    // "winner" is a full row, "prize" has no avatar, and "compact" puts the prize under the name.
    property string look: "winner"
    property bool own: false
    property alias playerAvatar: avatar
    property alias playerRankRibbon: medal
    property alias playerRankAlt: rank
    property alias playerName: name
    property alias playerPrize: prize
    readonly property string defaultAvatar: "topbar/avatar"
    readonly property var ribbonSprites: [1, 2, 3].map(place => "bingoround/medal_" + place)
    readonly property var topThreeMaterials: ["gold", "silver", "bronze"]

    readonly property bool compact: look === "compact"

    height: compact ? 112 : 128
    radius: 28
    lip: 5
    tint: own ? "#8a1f6e" : "#3d1a85"
    rim: own ? Style.gold : "#7a4fdc"

    Item {
        id: place
        x: 8
        width: root.compact ? 72 : 104
        height: parent.height
        Picture { id: medal; size: parent.width; opacity: root.compact ? 0 : 1; anchors.centerIn: parent }
        Picture { visible: !medal.visible && !avatar.visible; source: "icons/star"; size: 64; anchors.centerIn: parent }
        Title {
            id: rank
            visible: root.compact || (!medal.visible && avatar.visible)
            size: root.compact ? 34 : 46
            anchors { fill: parent; topMargin: root.compact && medal.visible ? 50 : 0 }
        }
    }
    Picture {
        id: avatar
        visible: root.look !== "prize"
        source: root.defaultAvatar
        size: root.height - 30
        radius: size / 2
        mode: Picture.Cover
        anchors { left: place.right; leftMargin: 6; verticalCenter: parent.verticalCenter }
    }
    Title {
        id: name
        x: avatar.visible ? avatar.x + avatar.width + 14 : avatar.x
        y: root.compact ? 8 : 0
        width: (root.compact ? root.width - 14 : prize.x - 10) - x
        height: root.compact ? 44 : root.height
        size: root.compact ? 34 : 46
        wrap: !root.compact
        horizontalAlignment: Text.AlignLeft
    }
    PrizingDisplay {
        id: prize
        x: root.compact ? name.x : root.width * (avatar.visible ? 0.56 : 0.46)
        y: root.compact ? 54 : 8
        width: root.width - x - 18
        height: root.height - y - 8
        size: root.compact ? 46 : 104
        fontSize: root.compact ? 32 : 44
        look: root.compact ? "inline" : "stacked"
        horizontalAlignment: root.compact ? Qt.AlignLeft : Qt.AlignRight
    }
}
