import QtQuick
import QtQuick.Layouts
import Brivana

Item {
    id: root

    readonly property alias videoButton: video
    readonly property alias offerButton: offer
    readonly property alias surveyButton: survey
    readonly property int count: video.visible + offer.visible + survey.visible

    component Way: Touchable {
        id: way

        property string receiveText
        property string picture
        property string action
        property color tint

        width: root.count > 1 ? 600 : 900
        height: root.height
        pressedScale: 0.97

        ShopShowcase { picture: "shop/coins_2"; tint: way.tint; sparkling: true; anchors.fill: parent }
        Picture { source: way.picture; size: 240; x: way.width / 2 + 30; y: way.height * 0.3; rotation: 10 }
        ColumnLayout {
            spacing: 20
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 48 }

            Heading { text: way.caption }
            Body { text: way.receiveText; Layout.maximumHeight: 130 }
            ShopPrice { text: way.action; tint: Style.orange; implicitHeight: 140; Layout.fillWidth: true }
        }
    }

    Row {
        spacing: Style.gap
        anchors.centerIn: parent

        Way { id: video; caption: "Watch a video"; action: "WATCH"; picture: "icons/ad"; tint: "#6d28c4" }
        Way { id: offer; caption: "Try an offer"; action: "BROWSE"; picture: "icons/gift"; tint: "#a021ad" }
        Way { id: survey; caption: "Take a survey"; action: "START"; picture: "shop/survey"; tint: "#2f49b8" }
    }
    Heading { visible: root.count === 0; text: "Check back soon for free coins!"; anchors.centerIn: parent }
}
