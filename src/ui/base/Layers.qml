pragma Singleton
import QtQuick

// The one table of sorting orders, for canvases and lifted nodes alike. Within one order the screen opened last is
// on top. A class that lifts a node takes its order from here, through a field of its template.
QtObject {
    readonly property int background: -50
    readonly property int stage: -10
    readonly property int winningCell: -1
    readonly property int lobby: 10
    readonly property int subLobby: 20
    readonly property int game: 50
    readonly property int hud: 100
    readonly property int lineNumbers: 103
    // Full screens that keep the top bar in view.
    readonly property int page: 120
    readonly property int header: 150
    // Windows over a game, under its popups.
    readonly property int overHeader: 152
    readonly property int popup: 200
    readonly property int tutorial: 290
    readonly property int lifted: 300
    readonly property int tutorialDialog: 310
    // Popups that may open while a tutorial is up.
    readonly property int overTutorial: 330
    readonly property int reward: 350
    readonly property int flyIns: 380
    readonly property int loading: 400
    readonly property int spinner: 450
    readonly property int question: 500
    readonly property int confirmation: 505
    readonly property int prompt: 510
    readonly property int error: 600
    // What an outside service would draw over the app.
    readonly property int simulated: 700
}
