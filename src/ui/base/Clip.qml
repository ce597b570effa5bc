import QtQuick
import Brivana

// One named animation of a Motion. Its children run one after another.
SequentialAnimation {
    property string name
    // The clip that follows when this one ends.
    property string next
}
