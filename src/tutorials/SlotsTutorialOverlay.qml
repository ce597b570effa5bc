import Brivana

TutorialScreen {}
