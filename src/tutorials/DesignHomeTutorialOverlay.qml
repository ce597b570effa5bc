import Brivana

TutorialScreen {
    // Its scrim moves on when the class lets it.
    scrimNextButton.blocker: false
}
