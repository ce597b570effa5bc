import QtQuick
import Brivana

Item {
    id: root

    readonly property alias packs: row.packs
    readonly property alias videoButton: video
    readonly property alias offerButton: offer
    readonly property alias surveyButton: survey

    component FreeCoins: Touchable {
        id: button

        property var face: "icons/claim_standard"
        property string picture

        width: 500
        height: 150

        Picture { source: button.face; mode: Picture.Stretch; anchors.fill: parent }
        Picture { source: button.picture; size: 96; x: 36; y: 20 }
        Title { text: button.caption; size: 54; x: 140; y: 20; width: 320; height: 96 }
    }

    ShopPackRow { id: row; room: root.width; y: 30; height: extras.y - 56; anchors.horizontalCenter: parent.horizontalCenter }
    Row {
        id: extras
        spacing: Style.gap
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }

        FreeCoins { id: video; caption: "WATCH & EARN"; picture: "icons/ad" }
        FreeCoins { id: offer; caption: "OFFERS"; picture: "icons/gift" }
        FreeCoins { id: survey; caption: "SURVEYS"; picture: "shop/survey" }
    }
}
