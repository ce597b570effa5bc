import QtQuick
import QtQuick.Layouts
import Brivana

// Sentences. Give it a width, and it wraps.
Label {
    family: Style.bodyFont
    size: 54
    wrap: true
    lineSpacing: 1.08
    drop: 0.05
    outlineColor: "#80000000"
    Layout.fillWidth: true
}
