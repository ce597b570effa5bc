import QtQuick
import Brivana

// The layer of a tutorial: a scrim over the area, whose lifted controls show through, and the host's box, which the
// class lifts above them.
Overlay {
    property alias dialogDisplay: dialog
    property alias scrimNextButton: scrim
    readonly property int liftedOrder: Layers.lifted
    readonly property int dialogOrder: Layers.tutorialDialog

    sortingOrder: Layers.tutorial

    Scrim {
        id: scrim
        caption: "Continue"
        // A blocker never clicks; this one swallows taps while off, and moves on where a screen turns it on.
        blocker: false
        interactable: false
        strength: 0.72
    }
    TutorialDialogDisplay { id: dialog }
}
