import QtQuick
import Brivana
import ".."
import "Outlines.js" as Outlines

// The sky of a scene, 1600 x 900: by day with a sun and clouds, by night with stars, or else just light from above.
Rectangle {
    id: root
    property var colors
    property string time: "day"

    width: 1600
    height: 900
    gradient: Gradient {
        GradientStop { position: 0; color: Qt.darker(root.colors.sky, 1.25) }
        GradientStop { position: 0.3; color: root.colors.sky }
        GradientStop { position: 0.68; color: root.colors.horizon }
    }

    Repeater {
        model: root.time === "night" ? 90 : 0
        Twinkle {
            required property int index
            x: Outlines.scatter(index, 1) * 1600; y: Outlines.scatter(index, 2) * 520
            width: 7 + Math.pow(Outlines.scatter(index, 3), 4) * 30; height: width
        }
    }
    Item {
        x: root.time === "none" ? 800 : 1400
        y: root.time === "none" ? -60 : 230

        Sunburst { width: 2000; height: 2000; anchors.centerIn: parent; count: 18; tint: root.time === "night" ? "#20ffffff" : "#48ffffff" }
        Light { width: 760; height: 760; anchors.centerIn: parent; tint: root.time === "day" ? "#e0fff3c0" : "#80dfe8ff" }
        Rectangle { visible: root.time === "day"; width: 130; height: 130; radius: 65; anchors.centerIn: parent; color: "#fffbe0" }
        Emoji { glyph: root.time === "night" ? "🌕" : ""; size: 170; anchors.centerIn: parent }
    }
    Repeater {
        model: root.time === "day" ? [[-50, 110, 230], [250, 250, 150], [640, 40, 200], [1060, 90, 170], [1470, 250, 190]] : []
        Emoji {
            required property var modelData
            glyph: "☁️"; x: modelData[0]; y: modelData[1]; size: modelData[2]; opacity: 0.75
        }
    }
}
