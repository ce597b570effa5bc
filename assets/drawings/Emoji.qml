import QtQuick
import Brivana

// A picture of the emoji set, by its character.
Picture {
    property string glyph

    source: glyph ? emojiSet.find(glyph) : ""
    size: 256
}
