import QtQuick
import Brivana

// A row of the history or of the winners, coloured by the kind of game.
Card {
    property string type
    property int bingoLook: 0
    readonly property var bingoBackgrounds: ["#1f66c4", "#a82a86", "#b8641a", "#11868a"]
    readonly property string game: type === "sweepstakes" ? "GIVEAWAY"
                                 : type === "tournament" ? "SLOT TOURNAMENT"
                                 : type === "bingo" ? "LIVE BINGO" : "BINGO TOURNAMENT"
    readonly property color tone: type === "sweepstakes" ? "#17803c"
                                : type === "tournament" ? Style.violet
                                : bingoBackgrounds[Math.abs(bingoLook) % bingoBackgrounds.length]

    tint: tone
    rim: Qt.lighter(tone, 1.6)
    gloss: 0.16
}
