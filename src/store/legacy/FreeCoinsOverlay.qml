import QtQuick
import QtQuick.Layouts
import Brivana

Popup {
    property alias m_totalCoinstxt: total
    property alias m_baseCoinstxt: base
    property alias m_shopMultipliertxt: shop
    property alias m_SpecialMultipliertxt: special

    title: "FREE COINS"
    closable: true
    festive: true

    Picture { source: "shop/coins_2"; size: 400; Layout.alignment: Qt.AlignHCenter }
    Heading { id: total; text: "A gift from the shop!" }
    Body { id: base; visible: text !== "" }
    Body { id: shop; visible: text !== "" }
    Body { id: special; visible: text !== "" }
}
