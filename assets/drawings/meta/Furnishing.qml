import QtQuick
import Brivana

// The base of every piece of furniture: what its style gives it.
Item {
    property color cloth
    property color accent
    property color wood
    property color wall
    property color trim
    property string glyph
    // "straight", "round" or "arched".
    property string cut
    // See Weave.
    property string pattern

    function byCut(straight, round, arched) { return ({ straight, round, arched })[cut] }
}
