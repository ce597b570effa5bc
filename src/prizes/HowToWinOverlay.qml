import QtQuick
import QtQuick.Layouts
import Brivana

Popup {
    id: root
    property alias headerText: root.heading
    property alias generalReference: general
    property alias sweepstakesReference: giveaways
    property alias slotsReference: slots
    property alias bingoReference: bingo
    property alias tournamentsReference: tournaments

    closable: true
    panelWidth: 1900
    panelHeight: Math.min(root.height - 220, sections.height + 190)

    Scroller {
        Layout.fillWidth: true
        Layout.fillHeight: true

        Column {
            id: sections
            width: root.panelWidth - 165
            spacing: 28

            HowToWinSection { id: general; picture: "icons/money_bag" }
            HowToWinSection { id: giveaways; picture: "icons/entries" }
            HowToWinSection { id: slots; picture: "icons/slots" }
            HowToWinSection { id: bingo; picture: "icons/moneyball" }
            HowToWinSection { id: tournaments; picture: "icons/trophy" }
        }
    }
}
