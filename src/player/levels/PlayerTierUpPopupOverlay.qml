import QtQuick
import QtQuick.Layouts
import Brivana

Popup {
    id: root
    property alias playerTier: spotlight.image
    property alias okayButton: okay
    property int tier: 0

    title: "NEW TIER!"
    festive: true
    panelWidth: 1200

    Spotlight { id: spotlight; Layout.topMargin: 20 }
    Heading { text: ["STANDARD", "HIGH LIMIT", "HIGH ROLLER"][root.tier]; size: 124 }
    Body { text: "Enjoy even bigger rewards!" }
    PushButton { id: okay; text: "AWESOME!"; implicitWidth: 560 }
}
