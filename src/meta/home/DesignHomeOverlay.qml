import QtQuick
import Brivana

Overlay {
    id: root
    readonly property var m_nodeButtons: Array.from(nodes.children).filter(node => node.piece)
    readonly property Item sofaButtonObject: m_nodeButtons.find(node => node.m_nodeClass === "Sofa") ?? null

    property alias m_furnitures: room.pieces
    property alias m_loungeFooter: lounge
    property alias m_decorateFooter: decorate
    property alias m_historyFooter: history
    property alias catalogueFooter: catalogue
    property alias catalogueText: catalogue.heading
    property alias m_infoScreen: pieceInfo
    property alias m_rewardScreen: reward
    property alias designHomeInfo: guide
    property alias furnitureInfo: sources
    property alias roomScreen: view
    property alias watermark: watermark
    property alias decorateButtonObject: lounge.decorateButton
    property alias historyButton: lounge.historyButton
    property alias catalogueButton: lounge.catalogueButton
    property alias shareBtn: lounge.shareButton
    property alias infoButton: lounge.infoButton
    property alias furnitureButton: lounge.furnitureButton
    property alias submitButtonObject: decorate.submitButton
    property alias slotsButton: slots
    property alias shopButton: shop

    sortingOrder: Layers.page

    Scrim { strength: 1 }
    Item {
        id: view
        anchors { fill: parent; topMargin: Style.headerHeight - 12; bottomMargin: lounge.height }

        DesignHomeRoom {
            id: room
            tappable: true
            scale: Math.min(view.width / width, view.height / height)
            transformOrigin: Item.Top
            anchors.horizontalCenter: parent.horizontalCenter

            Item {
                id: nodes
                Repeater {
                    model: room.pieces.length
                    DesignHomeNodeButton { required property int index; piece: room.pieces[index] }
                }
            }
        }
        Picture {
            id: watermark
            visible: false
            source: "shell/logo"
            width: 460; height: 230
            anchors { right: parent.right; bottom: parent.bottom; margins: 30 }
        }
    }
    Item {
        anchors.fill: parent

        DesignHomeLoungeFooter { id: lounge }
        DesignHomeDecorateFooter { id: decorate }
        DesignHomeHistoryFooter { id: history; places: 8; title: "YOUR ROOMS" }
        DesignHomeHistoryFooter { id: catalogue; places: 5 }
    }
    DesignHomeGuide {
        id: guide
        title: "DESIGN YOUR HOME"
        steps: [["icons/furniture", "Win furniture as you play"], ["meta/decorate", "Place 3 or more pieces"],
                ["icons/money_bag", "Submit the room for coins"]]
        text: "Fuller rooms and matching sets pay more. Submitted pieces are used up."
    }
    DesignHomeGuide {
        id: sources
        title: "GET FURNITURE"
        steps: [["icons/slots", "It drops as you spin"], ["icons/briefcase_gold", "It comes in briefcases"]]
        text: "Look out for limited-edition holiday sets!"

        ButtonRow {
            PushButton { id: slots; text: "PLAY SLOTS" }
            PushButton { id: shop; text: "BRIEFCASES"; tint: Style.orange }
        }
    }
    DesignHomeInfo { id: pieceInfo }
    DesignHomeReward { id: reward }
}
