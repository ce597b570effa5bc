import QtQuick
import Brivana

Item {
    id: stone
    property alias tone: facets.tone
    property int sides: 6

    // A triangle's middle lies below that of its circle.
    Facets { id: facets; x: 8; y: stone.sides === 3 ? 34 : 8; width: 240; height: 240; corners: stone.sides }
    Twinkle { x: 46; y: 40; width: 96; height: 96 }
}
