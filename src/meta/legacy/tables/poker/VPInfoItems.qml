import QtQuick
import Brivana

Title {
    id: multiplier
    readonly property Item m_multiplierText: multiplier

    size: 46
    material: "gold"
}
