import QtQuick
import QtQuick.Layouts
import Brivana

// The largest line of a screen.
Title {
    size: 88
    material: "gold"
    Layout.fillWidth: true
}
