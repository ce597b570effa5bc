import QtQuick
import Brivana

ContentItem {
    // Drawn small, so the countdown is set larger.
    property bool compact: false

    visible: false
    caption: "Featured"
    implicitWidth: Style.featuredWidth - 26
    implicitHeight: 340
    radius: 30
    countdownSize: compact ? 50 : 32
}
