import QtQuick
import Brivana

// A star with room for a number.
Item {
    Facets { y: 16; width: 512; height: 512; tone: "#ffb814"; corners: 10; notch: 0.6; table: 0.8 }
    Twinkle { x: 250; y: 30; width: 130; height: 130 }
}
