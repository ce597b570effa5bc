import QtQuick
import Brivana

// A small sticker: NEW, BEST VALUE, LIVE.
Ribbon {
    size: 36
    implicitWidth: Math.min(maximumWidth, textWidth + size * 1.3)
    lip: 5
    shadow: 8
}
