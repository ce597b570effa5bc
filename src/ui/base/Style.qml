pragma Singleton
import QtQuick

// Lengths everywhere are canvas units: a 16:9 screen is 2541 x 1429 of them, 4:3 is 2048 x 1536, 21:9 is 3115 x 1335.
QtObject {
    readonly property string displayFont: "Lilita One"
    readonly property string bodyFont: "Nunito ExtraBold"

    readonly property color night: "#14062e"
    readonly property color plum: "#2c0f5e"
    readonly property color violet: "#5a22b4"
    readonly property color lilac: "#cbb4ff"
    readonly property color cream: "#fff6dc"
    readonly property color gold: "#ffd23f"
    readonly property color silver: "#cfd8e8"
    readonly property color bronze: "#d9853b"
    readonly property color green: "#35c93a"
    readonly property color pink: "#f0358f"
    readonly property color blue: "#2a9df4"
    readonly property color orange: "#f58a1f"
    readonly property color red: "#e63939"
    readonly property color grey: "#7d7791"

    // The room that the top bar and the lobby's tabs take from the screens between them.
    readonly property real headerHeight: 150
    readonly property real footerHeight: 170
    readonly property real tabsWidth: 380
    // Beside the tabs, while the top bar shows featured tiles.
    readonly property real featuredWidth: 250
    // The same tiles at the screen's edge, over a game or its menu.
    readonly property real featuredCompactScale: 0.6
    // A card of What's Hot or of a sub-lobby.
    readonly property real cardWidth: 620
    readonly property real cardHeight: 940
    readonly property real gap: 36
}
