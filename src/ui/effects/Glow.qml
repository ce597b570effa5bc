import QtQuick
import Brivana

// A soft pool of light.
Picture {
    source: "effects/glow"
    size: 400
    mode: Picture.Stretch
}
