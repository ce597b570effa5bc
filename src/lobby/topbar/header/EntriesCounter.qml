import QtQuick
import Brivana

BalanceCounter {
    id: root
    readonly property Item m_dailyEntriesImage: banner
    readonly property Item m_dailyEntriesMuliplier: multiplier

    caption: "Entries"
    picture: banner.visible ? "" : "icons/entries"
    implicitWidth: 260

    Picture { id: banner; visible: false; size: 100; anchors.verticalCenter: parent.verticalCenter }
    Title { id: multiplier; text: "x1"; size: 40; material: "gold"; x: 54; y: 52 }
}
