import QtQuick
import QtQuick.Layouts
import Brivana

Popup {
    id: root
    property alias coinTxt: coins
    property alias diamondIcon: diamonds
    property alias titleTxt: collectionName
    property alias multiplierRewardParent: doubling
    property alias claim: claim
    readonly property var collectionParent: [trophy, collectionName]
    readonly property var successParent: [bag]

    sortingOrder: Layers.reward
    title: trophy.visible ? "COLLECTION COMPLETE!" : "SUCCESS!"
    festive: true
    closable: true

    Spotlight { id: trophy; picture: "icons/trophy"; size: 320 }
    Spotlight { id: bag; picture: "icons/money_bag"; size: 320 }
    Heading { id: collectionName }
    ButtonRow {
        Counter { id: coins; picture: "icons/coin"; implicitWidth: 460; implicitHeight: 120 }
        Counter { id: diamonds; picture: "icons/diamond"; implicitWidth: 460; implicitHeight: 120 }
    }
    ButtonRow {
        PushButton { id: doubling; text: "DOUBLE"; picture: "icons/ad"; tint: Style.orange }
        PushButton { id: claim; text: "CLAIM" }
    }
}
