import QtQuick
import Brivana
import ".."

// A machine in the lobby: its star between two of its things. The name and the frame are the lobby's.
Item {
    id: root
    property var colors
    property var scene
    property var glyphs

    Rectangle {
        width: 480; height: 480
        scale: root.width / width
        transformOrigin: Item.TopLeft
        gradient: Gradient {
            GradientStop { position: 0; color: root.colors.sky }
            GradientStop { position: 0.8; color: Qt.tint(root.colors.sky, Qt.alpha(root.colors.horizon, 0.8)) }
        }

        Sunburst { x: -140; y: -170; width: 760; height: 760; count: 16; tint: "#80ffffff" }
        Landscape { y: 210; width: 1600; height: 900; scale: 0.3; transformOrigin: Item.TopLeft; colors: root.colors; kind: root.scene.kind }
        Light { x: 20; y: -10; width: 440; height: 440; tint: "#b0ffffff" }
        Figure { x: 240; y: 204; glyph: root.glyphs[0]; size: 300 }
        Figure { x: 88; y: 306; glyph: root.glyphs[1]; size: 150; rotation: -10 }
        Figure { x: 392; y: 306; glyph: root.glyphs[2]; size: 150; rotation: 10 }
        Twinkle { x: 380; y: 50; width: 70; height: 70 }
        Twinkle { x: 44; y: 110; width: 46; height: 46 }
    }
}
