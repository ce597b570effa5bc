import QtQuick

Item {
    // The fade colour of each skin.
    readonly property var alphaColors: [
        { "theme": "midnight", "color": "#c0140628" },
        { "theme": "sunset", "color": "#b04a1208" }
    ]
}
