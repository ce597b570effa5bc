import Brivana

TutorialScreen {
}
