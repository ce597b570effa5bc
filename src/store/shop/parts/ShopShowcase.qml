import QtQuick
import Brivana

// A card with its goods lit up in the upper part.
Card {
    id: root

    property alias picture: picture.source
    property real pictureSize: Math.min(width * 0.96, 460)
    property real pictureCentre: height * 0.3
    property real haloSize: Math.min(width, 2 * pictureCentre + 60)
    property bool sparkling: false

    rim: Style.gold
    rimWidth: 6
    radius: 48
    gloss: 0.16
    shadow: 24

    Item {
        x: root.width / 2
        y: root.pictureCentre

        Rays { size: root.haloSize; tint: "#90fff3a0"; turning: root.sparkling; anchors.centerIn: parent }
        Glow { size: root.haloSize; tint: "#80ffd23f"; anchors.centerIn: parent }
        Picture { id: picture; size: root.pictureSize; anchors.centerIn: parent }
        Sparkles { visible: root.sparkling; width: root.haloSize * 0.8; height: width; anchors.centerIn: parent }
    }
}
