import QtQuick
import Brivana

ContentItem {
    visible: false
    caption: "Featured"
    implicitWidth: Style.featuredWidth - 26
    implicitHeight: 340
    radius: 30
    countdownSize: 32
}
