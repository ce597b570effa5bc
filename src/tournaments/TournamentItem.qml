import Brivana

// TODO(tournaments): the look.
Card { width: Style.cardWidth; height: Style.cardHeight }
