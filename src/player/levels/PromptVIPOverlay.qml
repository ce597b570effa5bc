import QtQuick
import QtQuick.Layouts
import Brivana

Popup {
    id: root
    readonly property var briefcaseSpr: ["icons/briefcase_bronze", "icons/briefcase_silver", "icons/briefcase_gold"]
    readonly property var ivraSPr: ["levels/host_bronze", "levels/host_silver", "levels/host_gold"]
    readonly property var vipBGColors: ["#7a3a16", "#44527a", "#6b3f05"]
    readonly property var vipTextColor: ["#ffb877", "#e6eeff", "#ffe066"]
    readonly property var hexColors: vipTextColor.map(colour => `<color=${colour}>`)
    property alias vipActiveParent: welcome
    property alias vipExpiredParent: expiry
    property alias m_background: background
    property alias ivraImg: host
    property alias m_titleTxt: root.heading
    property alias m_briefcase: briefcase.image
    property alias m_VIPtypetxt: metal
    property alias m_dayTxt: day
    property alias vipExpiredSubtitle: subtitle
    property alias m_VIPTypeExpiredtxt: ended
    property alias okayButton: okay

    sortingOrder: Layers.overTutorial
    title: "VIP"
    festive: welcome.visible
    panelWidth: 1640

    Card {
        id: background
        rim: "#80ffffff"
        implicitHeight: 700
        Layout.fillWidth: true

        Picture { id: host; x: 10; size: 680; anchors.verticalCenter: parent.verticalCenter }
        ColumnLayout {
            id: welcome
            anchors { fill: parent; margins: 44; leftMargin: 700 }
            Tag { id: day; size: 60; tint: Style.violet; z: 1; Layout.alignment: Qt.AlignHCenter }
            Spotlight { id: briefcase; size: 400 }
            Title { id: metal; size: 80; footTint: Style.cream; Layout.fillWidth: true }
        }
        ColumnLayout {
            id: expiry
            anchors { fill: parent; margins: 44; leftMargin: 700 }
            Picture { source: "levels/hourglass"; size: 260; Layout.alignment: Qt.AlignHCenter }
            Body { id: ended; size: 60 }
            Title { id: subtitle; size: 64; Layout.fillWidth: true }
        }
    }
    PushButton { id: okay; implicitWidth: 560 }
}
