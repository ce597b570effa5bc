import QtQuick
import QtQuick.Layouts
import Brivana

Popup {
    component Perk: RowLayout {
        property alias picture: icon.source
        property alias text: label.text
        property bool included: true
        spacing: 20
        opacity: included ? 1 : 0.3
        Picture { id: icon; size: 104; greyed: !parent.included }
        Body { id: label; size: 38; horizontalAlignment: Text.AlignLeft; Layout.preferredWidth: 230 }
    }
    component Membership: Card {
        id: row
        property string metal
        property bool briefcase: true
        property bool autoDaub: true
        implicitHeight: 200
        Layout.fillWidth: true
        RowLayout {
            anchors { fill: parent; margins: 16; leftMargin: 30 }
            spacing: 20
            Picture { source: "icons/vip_" + row.metal; size: 164 }
            Title {
                text: row.metal.toUpperCase()
                size: 68
                material: row.briefcase ? row.metal : "plain"
                Layout.preferredWidth: 280
            }
            Perk { picture: "icons/ad"; text: "No pop-up\nads" }
            Perk {
                picture: "icons/briefcase_" + (included ? row.metal : "bronze")
                text: "Daily\nbriefcase"
                included: row.briefcase
            }
            Perk { picture: "icons/booster_autodaub"; text: "Bingo\nauto-daub"; included: row.autoDaub }
        }
    }

    title: "VIP BENEFITS"
    closable: true
    panelWidth: 1840
    spacing: 20

    Membership { metal: "base"; briefcase: false; autoDaub: false }
    Membership { metal: "bronze"; autoDaub: false }
    Membership { metal: "silver" }
    Membership { metal: "gold" }
}
