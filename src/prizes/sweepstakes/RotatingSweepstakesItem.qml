import Brivana

// TODO(prizes): the look.
Card { width: Style.cardWidth; height: Style.cardHeight }
