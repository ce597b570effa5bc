import Brivana

// TODO(social): the look.
Card { width: Style.cardWidth; height: Style.cardHeight }
