import QtQuick
import Brivana

Overlay {
    id: root
    // No tab column is on screen, so the featured tiles keep small, at the edge.
    property bool overGame: false
    readonly property int usualOrder: Layers.header

    property alias m_headerBar: header
    property alias m_backButton: header.backButton
    property alias menuButton: header.menuButton
    property alias m_settingsButton: header.settingsButton
    property alias shopButton: header.shopButton
    property alias avatarButton: header.avatar
    property alias coinContainerObject: header.coins
    // The counters are their own buttons.
    readonly property Item coinsMasterButton: header.coins
    readonly property Item m_coinsText: header.coins.label
    readonly property Item m_coinIcon: header.coins.icon
    property alias diamondCounter: header.diamonds
    readonly property Item m_diamondsText: header.diamonds.label
    readonly property Item m_diamondIcon: header.diamonds.icon
    property alias experienceMeter: header.experience
    property alias dailyEntriesContainerObject: header.entries
    readonly property Item m_dailyEntriesIcon: header.entries.icon
    readonly property Item m_dailyEntriesButton: header.entries
    property alias goldenTicketCounter: header.tickets
    readonly property Item goldenTicketText: header.tickets.label
    readonly property Item goldenTicketIcon: header.tickets.icon
    property alias tournamentPointsGroup: header.points
    property alias m_expBooster: header.experienceBooster
    property alias m_dropBooster: header.dropBooster
    property alias m_diamondBooster: header.diamondBooster
    property alias m_vipBanner: header.vipBanner

    property alias m_footerBar: footer
    property alias m_freeCoinsButton: footer.freeCoins
    property alias designHomeButton: footer.home
    property alias collectionsButton: footer.collections
    property alias vipButton: footer.vip
    property alias giftsButton: footer.gifts
    property alias newsButton: footer.news
    property alias howToWinButton: footer.howToWin
    readonly property Item collectionNotif: footer.collections.badge
    readonly property Item socialNotif: footer.gifts.badge
    readonly property Item newsNotif: footer.news.badge

    property alias featuredGroup: featured
    property alias m_toast: toast

    readonly property list<Item> m_buttonsToDisable: [
        header.backButton, header.menuButton, header.avatar, header.coins, header.diamonds, header.shopButton,
        header.entries, header.tickets, footer, featured
    ]

    sortingOrder: usualOrder

    FeaturedGroup {
        id: featured
        compact: root.overGame
        x: compact ? 0 : Style.tabsWidth
        anchors { top: header.bottom; bottom: footer.top }
    }
    TopBarFooter {
        id: footer
        anchors { left: parent.left; leftMargin: Style.tabsWidth; right: parent.right; bottom: parent.bottom }
    }
    TopBarHeader { id: header; width: parent.width }
    ToastNotification { id: toast; anchors.horizontalCenter: parent.horizontalCenter }
}
