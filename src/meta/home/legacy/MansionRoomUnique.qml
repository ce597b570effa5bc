import QtQuick
import Brivana

Picture {
    id: root
    readonly property Item m_image: root
    readonly property var m_colors: [Style.bronze, Style.silver, Style.gold]

    source: "icons/star"
    size: 120
}
