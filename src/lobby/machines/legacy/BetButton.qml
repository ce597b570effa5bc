import QtQuick
import Brivana

PushButton {
    id: root
    readonly property Item m_buttonLabel: root

    tint: Style.blue
}
