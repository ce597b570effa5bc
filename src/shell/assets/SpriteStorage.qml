import QtQuick
import Brivana

Item {
    readonly property string coinIcon: "icons/coin"
    readonly property string tokenIcon: "icons/token"
    readonly property var m_prizeIcons: icons("", ["cash", "entries", "coin", "diamond", "token"])
    readonly property var m_prizeVIPIcons: icons("vip_", ["base", "bronze", "silver", "gold"])
    readonly property var m_prizeBoosterIcons: icons("booster_", ["xp", "drop", "diamond", "autodaub"])
    readonly property var m_prizeBriefcaseIcons: icons("briefcase", ["", "_bronze", "_silver", "_gold"])
    readonly property var m_prizeBingoTicketIcon: icons("", ["showtime_card", "golden_ticket"])
    readonly property string m_prizeCashIcon: "icons/cash"
    readonly property string m_prizeFreeSpinIcon: "icons/free_spin"
    readonly property string m_prizeFurnitureIcon: "icons/furniture"
    readonly property string m_prizeCollectibleIcon: "icons/collectible"
    readonly property string m_prizeGiftIcon: "icons/gift"
    readonly property string m_prizeXPIcon: "icons/xp"
    readonly property var m_themeIcons: Array.from({ length: 31 }, (_, value) => `machines/level${value + 1}`)
    readonly property var m_themeIconsSmall: m_themeIcons.map(tile => tile + "_small")

    readonly property var m_wheelPuroAnim: ["ThemeNearWin"]
    readonly property string m_megaJackpotSprite: "jackpots/mega"
    readonly property string m_majorJackpotSprite: "jackpots/major"
    readonly property string m_minorJackpotSprite: "jackpots/minor"
    readonly property string m_megaVIPSprite: "jackpots/mega_vip"
    readonly property string m_majorVIPSprite: "jackpots/major_vip"
    readonly property string m_minorVIPSprite: "jackpots/minor_vip"
    readonly property string m_goldenTicketSprite: "jackpots/golden_ticket"
    readonly property Component m_progressiveSymbolMega: ThemeLiveJackpot { picture: m_megaJackpotSprite }
    readonly property Component m_progressiveSymbolMajor: ThemeLiveJackpot { picture: m_majorJackpotSprite }
    readonly property Component m_progressiveSymbolMinor: ThemeLiveJackpot { picture: m_minorJackpotSprite }
    readonly property Component m_vipSymbolMega: ThemeLiveJackpot { picture: m_megaVIPSprite }
    readonly property Component m_vipSymbolMajor: ThemeLiveJackpot { picture: m_majorVIPSprite }
    readonly property Component m_vipSymbolMinor: ThemeLiveJackpot { picture: m_minorVIPSprite }
    readonly property Component m_goldenTicketSymbol: ThemeLiveJackpot { picture: m_goldenTicketSprite }

    function icons(prefix, names) {
        return names.map(name => "icons/" + prefix + name)
    }
}
