import QtQuick
import Brivana

Row {
    id: root

    readonly property list<Item> passes: [
        experience.shortPass, drops.shortPass, diamonds.shortPass,
        experience.middlePass, drops.middlePass, diamonds.middlePass,
        experience.longPass, drops.longPass, diamonds.longPass,
        autoDaub.middlePass, autoDaub.longPass
    ]
    readonly property Item experienceTimer: experience.timer
    readonly property Item dropsTimer: drops.timer
    readonly property Item diamondsTimer: diamonds.timer
    readonly property Item autoDaubTimer: autoDaub.timer
    readonly property alias diamondLock: lock

    component Booster: ShopBooster {
        width: (root.width - 3 * root.spacing) / 4
        height: root.height
    }

    spacing: 28

    Booster { id: experience; title: "2X EXP"; pitch: "Level up twice as fast"; picture: "icons/booster_xp"; tint: "#a8401c" }
    Booster { id: drops; title: "2X DROPS"; pitch: "Find items twice as often"; picture: "icons/booster_drop"; tint: "#16704f" }
    Booster {
        id: diamonds
        title: "2X DIAMONDS"
        pitch: "Double your diamond rate"
        picture: "icons/booster_diamond"
        tint: "#8a22b0"

        Card {
            id: lock
            radius: 48
            tint: "#e01a0838"
            anchors.fill: parent

            Pressable { blocker: true; anchors.fill: parent }
            Picture { source: "icons/lock"; size: 220; anchors { centerIn: parent; verticalCenterOffset: -140 } }
            Body { text: "Unlocks at\nlevel 10"; width: parent.width; anchors { centerIn: parent; verticalCenterOffset: 70 } }
        }
    }
    Booster { id: autoDaub; title: "AUTO DAUB"; pitch: "Never miss a bingo number"; picture: "icons/booster_autodaub"; tint: "#2450b8" }
}
