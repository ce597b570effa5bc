import QtQuick
import Brivana

// Display text with a dark outline, so that it reads on any backdrop.
Label {
    // One of the finishes below.
    property string material: "plain"
    readonly property var finish: ({
        plain: ["white", "#eadfff", "#26094f"],
        gold: ["#fff3a0", "#ffb52e", "#572300"],
        silver: ["white", "#9fb0cf", "#232c47"],
        bronze: ["#ffd2a1", "#d9874f", "#47190a"],
        green: ["#d6ffb8", "#5fe85a", "#0b3d12"],
        pink: ["#ffd9ef", "#ff6db8", "#570a35"],
        blue: ["#dcf5ff", "#62c2ff", "#0a2a5c"]
    })[material]

    family: Style.displayFont
    size: 56
    color: finish[0]
    footTint: finish[1]
    outlineColor: finish[2]
    outline: 0.07
    drop: 0.06
}
