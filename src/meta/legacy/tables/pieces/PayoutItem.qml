import QtQuick
import Brivana

Item {
    property alias m_hitTxt: hit
    property alias m_payoutTxt: payout
    readonly property string m_activeImg: "tables/row_on"
    readonly property string m_inactiveImg: "tables/row_off"
    readonly property string m_activeImg2: "tables/row_on"
    readonly property string m_inactiveImg2: "tables/row_off"
    property alias m_payoutImage: left
    property alias m_payoutImage2: right

    width: 900
    height: 110

    Row {
        anchors.fill: parent
        spacing: 10
        Item {
            width: 300; height: parent.height
            Picture { id: left; anchors.fill: parent; mode: Picture.Stretch }
            Title { id: hit; anchors.fill: parent; size: 56 }
        }
        Item {
            width: 590; height: parent.height
            Picture { id: right; anchors.fill: parent; mode: Picture.Stretch }
            Title { id: payout; anchors.fill: parent; size: 56; material: "gold" }
        }
    }
}
